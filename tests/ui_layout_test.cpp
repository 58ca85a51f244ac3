// Widgets read from a layout file with every key, drawn through a recording device: what each
// type draws, clipped, tinted and turned; texts in their alignments; the text button laid out
// from its caption; resources fetched and let go with the tree.
#include "app/globals.h"
#include "engine/engine_error.h"
#include "platform/files.h"
#include "recording_device.h"
#include "ui/anim_picture.h"
#include "ui/button.h"
#include "ui/button_ex.h"
#include "ui/button_level.h"
#include "ui/check_button.h"
#include "ui/display_list.h"
#include "ui/gallery.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/text.h"
#include "ui_fixture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// A glyph table: cells 10 x 12, four to a row; 'a' 10, 'b' 12, '\' 6 and 'n' 8 wide.
std::string glyphTable() {
    // Each 16-bit value is written low byte first; the magic goes as two halves, low half first,
    // then six header words, then four glyph records of cell, code and advance.
    std::string bytes;
    auto u16 = [&](unsigned v) {
        bytes.push_back(char(v & 0xFF));
        bytes.push_back(char(v >> 8));
    };
    u16(kUfptMagic & 0xFFFF);
    u16(kUfptMagic >> 16);
    for (unsigned v : {4u, 10u, 12u, 4u, 7u, 0u}) u16(v);
    for (auto [cell, code, advance] : {std::tuple{0u, unsigned(u'a'), 10u},
                                       {1u, unsigned(u'b'), 12u},
                                       {2u, unsigned(u'\\'), 6u},
                                       {3u, unsigned(u'n'), 8u}}) {
        u16(cell);
        u16(code);
        u16(advance);
    }
    return bytes;
}

// One drawn quad, read back from the recording device's vertices; the picture is empty when the
// texture has no recorded name.
struct Quad {
    std::string picture;
    double x, y, width, height;  // centre and extent on the screen (unturned quads)
    float u1, v1;                // texture coordinates of the bottom-right corner
    uint32_t colour;
};

struct LayoutTest : UiTest {
    std::string dataRoot;
    std::unique_ptr<Globals> globals;
    RecordingDevice device;
    // Maps each texture made by make back to its file path, so draw can name the quads it reads
    // back.
    std::map<TextureId, std::string> textureNames;
    // Counts every loader call per path, including failed ones, so the tests can tell fresh loads
    // from reused ones.
    std::map<std::string, int> loads;
    std::unique_ptr<cUiGallery> gallery;

    void SetUp() override {
        UiTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataRoot = ::testing::TempDir() + "/tw_ui_" + info->name();
        fs::remove_all(dataRoot);
        fs::create_directories(dataRoot + "/data");
        // The glyph table is written where the text widgets' font parameter points.
        writeFileAtomically(dataRoot + "/data/f.ufpt", glyphTable());
        setDataDirectory(dataRoot);
        setEngineErrorSink([](const std::string&) {});
        globals = std::make_unique<Globals>(dataRoot + "/user");
        G = globals.get();
        G->render.useDevice(&device);
        G->render.setOneByOne(true);
        // Replaces the picture loaders so no image files are needed: bitmaps come from make, and
        // every animation is a 192 x 48 white sheet whose loads are counted too.
        G->resources.setLoaders(PictureLoaders{[this](Bitmap& out, const std::string& path) { return make(out, path); },
                                               [this](AnimBitmap& out, const std::string& path) {
                                                   std::vector<uint8_t> rgba(192 * 48 * 4, 255);
                                                   ++loads[path];
                                                   return makeAnimBitmap(out, device, rgba.data(), 192, 48)
                                                              ? kLoadOk
                                                              : kLoadFailed;
                                               }});
        gallery = std::make_unique<cUiGallery>();
        std::string error;
        // The gallery is read from the shared fixture layout; on failure the loader's error text
        // is shown.
        ASSERT_TRUE(gallery->Load(std::string(TW_TEST_FIXTURES) + "/ui_widgets.xml", error)) << error;
    }
    void TearDown() override {
        gallery.reset();
        globals.reset();
        G = nullptr;
        setEngineErrorSink(nullptr);
        // Points the data directory back at the working directory, since this test's folder is
        // left behind.
        setDataDirectory(".");
    }

    // Pictures named "..._WxH.dds" have that size, others 64 x 64; "missing" fails.
    int make(Bitmap& out, const std::string& path) {
        ++loads[path];
        if (path.find("missing") != std::string::npos) return kLoadFailed;
        int w = 64, h = 64;
        std::smatch m;
        // For example "data/mn_512x48.dds" gives 512 x 48 and "data/f.dds" keeps 64 x 64.
        if (std::regex_search(path, m, std::regex("_(\\d+)x(\\d+)\\.dds$"))) w = std::stoi(m[1]), h = std::stoi(m[2]);
        std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
        if (!makeBitmap(out, device, rgba.data(), w, h)) return kLoadFailed;
        // Only successful loads are named; a failed picture makes no texture and draws nothing.
        textureNames[out.texture] = path;
        return kLoadOk;
    }
    template <class T>
    T& widget(const std::string& name) {
        // A missing name or a widget of another type gives null and a failure naming it.
        T* found = dynamic_cast<T*>(gallery->Find(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Resources are acquired before the tree is shown and activated, then the root and gallery
    // update once so hover and layout are current.
    void open() {
        AcquireViewResources(*gallery);
        gallery->ParentShown();
        gallery->ParentActivated();
        root.Update();
        gallery->Update();
    }
    // Redraws the whole display list into the recording device and turns each run of four vertices
    // into a quad, vertices 0 and 2 being opposite corners.
    std::vector<Quad> draw() {
        device.calls.clear();
        G->render.beginScene();
        displayList().draw(G->render);
        G->render.flush();
        std::vector<Quad> quads;
        for (const RecordedCall& call : device.calls)
            for (size_t q = 0; q + 3 < call.vertices.size(); q += 4) {
                const SpriteVertex* v = &call.vertices[q];
                auto name = textureNames.find(call.state.texture);
                // Device x is shifted by 400 and y is flipped against 300, e.g. corners at x -32
                // and 32 give a centre at 400.
                quads.push_back({name == textureNames.end() ? "" : name->second, (v[0].x + v[2].x) / 2 + 400,
                                 300 - (v[0].y + v[2].y) / 2, v[2].x - v[0].x, v[0].y - v[2].y, v[2].u, v[2].v,
                                 v[0].colour});
            }
        return quads;
    }
    // Draws again on every call, so it always reflects the current state of the widgets.
    std::vector<Quad> quadsOf(const std::string& picture) {
        std::vector<Quad> found;
        for (const Quad& q : draw())
            if (q.picture == picture) found.push_back(q);
        return found;
    }
};

TEST_F(LayoutTest, EveryControlTypeReadsItsKeys) {
    auto& pic = widget<cPicture>("pic");
    EXPECT_EQ(pic.GetPicture(), "data/pic_64x40.dds");
    EXPECT_EQ(pic.GetMask(), "data/mask.dds");
    EXPECT_EQ(pic.GetX(), 10);
    EXPECT_EQ(pic.GetHeight(), 24);
    EXPECT_EQ(pic.GetScaleX(), 1.5);
    EXPECT_EQ(pic.GetAngle(), 0.25);
    EXPECT_EQ(pic.GetColor(), 0x80FFFFFFu);
    EXPECT_EQ(pic.GetDepth(), 3.5);

    auto& bad = widget<cPicture>("bad");  // malformed values keep the defaults; "12abc" reads 12
    EXPECT_EQ(bad.GetX(), 12);
    EXPECT_EQ(bad.GetY(), 0);
    EXPECT_EQ(bad.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(bad.GetDepth(), 0);

    auto& anim = widget<cAnimPicture>("anim");
    EXPECT_EQ(anim.GetFrameCount(), 4);
    EXPECT_EQ(anim.GetFrame(), 2);
    EXPECT_EQ(anim.GetFrameSpeed(), 0.25);

    // "byNumber" must read as alignment 3, the same as "right".
    const std::pair<const char*, int> aligns[] = {
        {"left", 1}, {"center", 2}, {"right", 3}, {"justify", 4}, {"byNumber", 3}};
    for (const auto& [name, align] : aligns) EXPECT_EQ(widget<cText2D>(name).GetAlign(), align) << name;
    auto& left = widget<cText2D>("left");
    // The text keeps a literal backslash followed by n; only the alignment decides whether it
    // breaks the line.
    EXPECT_EQ(left.GetText(), u"a\\nb");
    EXPECT_EQ(left.GetLineSpacing(), 30);
    EXPECT_EQ(left.GetFontParam(), "data/f.ufpt");

    auto& button = widget<cButton>("button");
    EXPECT_EQ(button.GetLookPicture(Pressed), "data/bp_64x40.dds");
    EXPECT_EQ(button.GetLookFont(Hover), "data/fh.dds");
    EXPECT_EQ(button.Caption().GetText(), u"ab");
    EXPECT_EQ(button.Caption().GetX(), 300) << "a caption without a place stands on its button";
    EXPECT_EQ(button.Caption().GetDepth(), 11) << "and above it";

    auto& check = widget<cCheckButton>("check");
    EXPECT_EQ(check.GetLookPicture(Hover), "data/ch.dds");
    EXPECT_EQ(check.Flag().GetPicture(), "data/flag.dds");
    EXPECT_EQ(check.Flag().GetX(), 52);
    EXPECT_EQ(check.Flag().GetY(), 60);

    auto& list = widget<cListBox>("list");
    EXPECT_EQ(list.VisibleRows(), 3);
    EXPECT_EQ(list.Highlight().GetPicture(), "data/cursor.dds");
    EXPECT_TRUE(list.ScrollBar().Vertical());
    EXPECT_EQ(list.ScrollBar().BackArrow().GetY(), 330);
    list.AddItem(u"ab");
    EXPECT_EQ(list.Row(0).GetAlign(), 1) << "a list aligns LEFT unless told otherwise";
    EXPECT_EQ(list.Row(0).GetFont(), "data/f.dds");

    auto& bar = widget<cScrollBar>("bar");
    EXPECT_EQ(bar.GetMin(), 2);
    EXPECT_EQ(bar.GetMax(), 9);
    // The layout's current value lies above the maximum and is clamped down to 9.
    EXPECT_EQ(bar.GetValue(), 9) << "currValue is clamped";
    // The slider stands 7 steps (9 - 2) of 20 past 100.
    EXPECT_EQ(bar.Slider().GetX(), 100 + 7 * 20);

    auto& day = widget<cButtonLevel>("day");
    EXPECT_EQ(day.GetId(), 4);
    EXPECT_EQ(day.Number().GetText(), u"4");
    EXPECT_EQ(day.Frame().GetDepth(), -2);
    EXPECT_EQ(day.Frame().GetPicture(), "data/fr_n.dds");
}

TEST_F(LayoutTest, PicturesDrawWholeOrClippedTintedAndTurned) {
    open();
    const auto whole = quadsOf("data/pic_64x40.dds");
    ASSERT_EQ(whole.size(), 2u);  // "pic" (depth 3.5) after "pic2" (depth 0)
    EXPECT_EQ(whole[0].x, 100);
    EXPECT_EQ(whole[0].y, 120);
    EXPECT_EQ(whole[0].width, 64);
    EXPECT_EQ(whole[0].height, 40);
    EXPECT_EQ(whole[0].colour, 0xFFFFFFFFu);
    // The clipped one samples (0, 0)-(30, 24) of the 64 x 40 texture, at half alpha.
    EXPECT_FLOAT_EQ(whole[1].u1, 30.0f / 64);
    EXPECT_FLOAT_EQ(whole[1].v1, 24.0f / 40);
    EXPECT_EQ(whole[1].colour, 0x80FFFFFFu);
    EXPECT_NE(whole[1].width, 30) << "scaled and turned";
}

TEST_F(LayoutTest, TextsBreakLinesOnlyWhenAligned) {
    open();
    auto glyphs = [&] {
        std::vector<std::pair<double, double>> at;
        for (const Quad& q : quadsOf("data/f.dds"))
            if (q.y >= 90 && q.y <= 140 && q.x >= 150 && q.x < 260) at.push_back({q.x, q.y});
        return at;
    };
    auto lines = glyphs();
    ASSERT_EQ(lines.size(), 2u) << "a, then b on the next line";
    // Left-aligned, the backslash-n splits the text: a and b sit one line spacing, 30, apart.
    EXPECT_EQ(lines[1].second - lines[0].second, 30);
    // Alignment 0 draws the same text as one run: all four glyphs, backslash and n included, on y
    // 100.
    widget<cText2D>("left").SetAlign(0);
    auto oneRun = glyphs();
    ASSERT_EQ(oneRun.size(), 4u) << "a, backslash, n, b";
    for (const auto& glyph : oneRun) EXPECT_EQ(glyph.second, 100);
}

TEST_F(LayoutTest, TheTextButtonFollowsItsCaption) {
    open();
    auto& button = widget<cButtonEx>("buttonex");
    EXPECT_EQ(button.GetX(), 400);
    EXPECT_EQ(button.GetY(), 300);
    // "abab" measures 10 + 12 + 10 + 12 = 44 with the glyph table's advances.
    EXPECT_EQ(button.GetWidth(), 44) << "abab in the normal font";
    EXPECT_EQ(button.GetHeight(), 48) << "the middle picture's height";
    // Each cap sits outside the 22 half-width by half its own width: 20 / 2 = 10 for the left cap,
    // 22 / 2 = 11 for the right one.
    EXPECT_EQ(button.LeftCap().GetX(), 400 - 22 - 10);
    EXPECT_EQ(button.RightCap().GetX(), 400 + 22 + 11);
    EXPECT_EQ(button.RightCap().GetWidth(), 22);
    const auto middle = quadsOf("data/mn_512x48.dds");
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].width, 44);
    EXPECT_EQ(quadsOf("data/ln_20x48.dds").size(), 1u);
    // The caption moves: the button and its caps go with it when drawn.
    button.Caption().SetPosition(420, 310);
    draw();
    EXPECT_EQ(button.LeftCap().GetX(), 420 - 22 - 10);
    // Hovering the left cap hovers the button.
    mouseAt(420 - 22 - 10, 310);
    gallery->Update();
    EXPECT_EQ(button.GetState(), Hover);
}

TEST_F(LayoutTest, ResourcesComeAndGoWithTheTreeAndTextsDrawAgainAfterwards) {
    open();
    EXPECT_EQ(loads["data/bh_64x40.dds"], 1) << "every look is fetched with the tree";
    EXPECT_FALSE(quadsOf("data/f.dds").empty());
    ReleaseViewResources(*gallery);
    // After release the first fetch loads the picture again, and the second returns the same
    // record without another load, leaving the count at 2.
    EXPECT_EQ(G->resources.getBitmap("data/bh_64x40.dds"), G->resources.getBitmap("data/bh_64x40.dds"));
    EXPECT_EQ(loads["data/bh_64x40.dds"], 2) << "released, so fetched again";
    AcquireViewResources(*gallery);
    EXPECT_FALSE(quadsOf("data/f.dds").empty()) << "the font's picture came back into the same record";
    // The animation sheet is not loaded with the tree but on its first draw, once across all the
    // draws above.
    EXPECT_EQ(loads["data/sheet.dds"], 1) << "an animation is fetched when first drawn";
}

TEST_F(LayoutTest, AButtonWhosePictureCannotBeLoadedStillTakesClicks) {
    // A button added to the gallery after loading, with every look pointing at a picture the
    // loader fails on.
    auto* button = new cButton(gallery.get());
    for (int look : {Disabled, Normal, Hover, Pressed}) button->SetLookPicture(look, "data/missing.dds");
    button->SetPosition(500, 550);
    button->SetSize(40, 40);
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });
    open();
    // Nothing is drawn for the failed picture, yet the size set above still gives the button its
    // hit rectangle, so the press and release below make one click.
    EXPECT_TRUE(quadsOf("data/missing.dds").empty());
    mouseAt(500, 550);
    gallery->Update();
    send(MouseEvent::LeftDown);
    gallery->Update();
    send(MouseEvent::LeftUp);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
