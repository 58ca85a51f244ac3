// One interface frame of a busy menu: 40 captioned buttons, 60 pictures, a list of 100 rows with
// its scroll bar, and the cursor looking for a hovered button; then the display list drawn
// through a device that only counts. Counters: views drawn, draw calls and frames per second.
#include "app/globals.h"
#include "engine/input.h"
#include "ui/button.h"
#include "ui/display_list.h"
#include "ui/list_box.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Texture ids count up from 1, so each picture gets its own id; drawQuads reads the last vertex of
// each batch, index 11 for three quads.
class CountingDevice : public NullGraphicsDevice {
public:
    TextureId createTexture(int, int, const uint8_t*) override { return ++last; }
    void drawQuads(const DrawState&, const SpriteVertex* vertices, int quads) override {
        touched += vertices[quads * 4 - 1].x;
    }
    TextureId last = 0;
    float touched = 0;
};

struct Menu : cView {
    Menu() : cView(nullptr) {
        for (int i = 0; i < 40; ++i) {
            auto* button = new cButton(this);
            // The buttons form 8 columns and 5 rows, 90 and 50 pixels apart; button 13 sits at
            // (510, 90).
            button->SetPosition(60 + (i % 8) * 90, 40 + (i / 8) * 50);
            button->SetSize(80, 40);
            for (int look : {Disabled, Normal, Hover, Pressed})
                button->SetLookPicture(look, "data/button_" + std::to_string(look) + ".dds");
            button->Caption().SetText(u"Caption");
        }
        for (int i = 0; i < 60; ++i) {
            auto* picture = new cPicture(this);
            // The 60 pictures share 12 paths, so each path is used five times.
            picture->SetPicture("data/picture_" + std::to_string(i % 12) + ".dds");
            picture->SetPosition((i * 37) % 800, 300 + (i * 53) % 300);
        }
        list = new cListBox(this);
        list->SetPosition(600, 450);
        list->SetSize(300, 200);
        list->SetPicture("data/list.dds");
        // Row captions repeat A to Z; row 27 reads "Row B".
        for (int i = 0; i < 100; ++i) list->AddItem(u"Row " + std::u16string(1, char16_t(u'A' + i % 26)));
    }
    cListBox* list;
};

void MenuFrame(benchmark::State& state) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/tw_ui_bench";
    CountingDevice device;
    auto globals = std::make_unique<Globals>(dir);
    G = globals.get();
    G->render.useDevice(&device);
    // Every path loads as the same opaque white 64x32 bitmap made on the counting device.
    G->resources.setLoaders(PictureLoaders{[&](Bitmap& out, const std::string&) {
                                               std::vector<uint8_t> rgba(64 * 32 * 4, 255);
                                               return makeBitmap(out, device, rgba.data(), 64, 32) ? kLoadOk
                                                                                                   : kLoadFailed;
                                           },
                                           loadAnimBitmap});
    {
        Menu menu;
        // The menu and cursor are shown and activated before the loop, so updates and hover search
        // run from the first frame.
        menu.ParentShown();
        menu.ParentActivated();
        G->cursor.ParentShown();
        G->cursor.ParentActivated();
        int frame = 0;
        for (auto _ : state) {
            // The cursor moves 7 pixels right and 3 down per frame, wrapping at 800 by 600, so the
            // hover search sees a new position each frame.
            Input.mouseX = (frame * 7) % 800;
            Input.mouseY = (frame * 3) % 600;
            menu.Update();
            G->cursor.Update();
            G->render.beginScene();
            displayList().draw(G->render);
            G->render.endScene();
            ++frame;
        }
        // The counters are read after the last frame, so they describe that frame's display list
        // and draw calls.
        state.counters["views_drawn"] = double(displayList().size());
        state.counters["draw_calls"] = G->render.drawCalls();
        state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    // The menu is destroyed when its block closes, before the globals it used are freed; G is then
    // cleared so it no longer points at them.
    globals.reset();
    G = nullptr;
    std::filesystem::remove_all(dir);
}
BENCHMARK(MenuFrame);

}  // namespace
