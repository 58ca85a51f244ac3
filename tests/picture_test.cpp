// Picture files (DDS formats, PNG, damaged files), textures of the pictures' own sizes, animation
// sheets and their descriptors, and the frame stepping of drawAnim.
#include "engine/anim_bitmap.h"
#include "engine/dds.h"
#include "engine/engine_error.h"
#include "engine/png_image.h"
#include "engine/render.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "recording_device.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A 5 x 3 picture with distinct colours and alphas (fits every format's precision below).
std::vector<uint8_t> testPixels(int width = 5, int height = 3) {
    // The width is cast to size_t before multiplying, so the buffer size is computed in size_t
    // rather than int.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        // Each channel is only ever 0 or 255. Red alternates, green is 255 on every third pixel,
        // blue is 0 on every fifth and alpha is 0 on every fourth. Both extremes survive the 1-,
        // 4-, 5- and 6-bit channels of the packed formats.
        rgba[i * 4 + 0] = uint8_t(i % 2 ? 255 : 0);
        rgba[i * 4 + 1] = uint8_t(i % 3 ? 0 : 255);
        rgba[i * 4 + 2] = uint8_t(i % 5 ? 255 : 0);
        rgba[i * 4 + 3] = uint8_t(i % 4 ? 255 : 0);
    }
    return rgba;
}

TEST(DdsReader, DecodesEveryFormat) {
    const auto pixels = testPixels();
    struct Case {
        DdsFormat format;
        bool keepsAlpha;
    } cases[] = {{DdsFormat::A8R8G8B8, true},  {DdsFormat::X8R8G8B8, false}, {DdsFormat::R5G6B5, false},
                 {DdsFormat::A4R4G4B4, true},  {DdsFormat::A1R5G5B5, true},  {DdsFormat::A8B8G8R8, true},
                 {DdsFormat::X8B8G8R8, false}, {DdsFormat::R8G8B8, false}};
    // Each format is encoded and then decoded again. Formats with an X byte or no alpha at all
    // must come back fully opaque.
    for (const auto& c : cases) {
        auto file = encodeDds(pixels.data(), 5, 3, c.format);
        DecodedPicture picture;
        std::string error;
        ASSERT_TRUE(decodeDds(file.data(), file.size(), picture, error)) << error;
        ASSERT_EQ(picture.width, 5);
        ASSERT_EQ(picture.height, 3);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // Byte i % 4 == 3 is a pixel's alpha. It is expected to be 255 where the format stores
            // no alpha, and the original value elsewhere.
            const uint8_t expected = (i % 4 == 3 && !c.keepsAlpha) ? 255 : pixels[i];
            ASSERT_EQ(picture.rgba[i], expected) << "format " << int(c.format) << " byte " << i;
        }
    }
}

// Grey pictures keep one channel: every pixel's red, green and blue are its grey level.
TEST(DdsReader, DecodesGreyPictures) {
    std::vector<uint8_t> pixels(4 * 2 * 4);
    // The eight pixels get grey levels 0, 30, … 210 in red, green and blue. Their alpha is left at
    // 0, yet the L8 picture decodes with alpha 255.
    for (size_t i = 0; i < 8; ++i) std::fill_n(pixels.begin() + i * 4, 3, static_cast<uint8_t>(i * 30));
    auto file = encodeDds(pixels.data(), 4, 2, DdsFormat::L8);
    DecodedPicture picture;
    std::string error;
    ASSERT_TRUE(decodeDds(file.data(), file.size(), picture, error)) << error;
    for (size_t i = 0; i < 8; ++i) {
        const uint8_t* p = &picture.rgba[i * 4];
        EXPECT_EQ(p[0], i * 30);
        EXPECT_EQ(p[1], i * 30);
        EXPECT_EQ(p[2], i * 30);
        EXPECT_EQ(p[3], 255);
    }
}

// This is the stb write callback. The context is the output vector, and each chunk of size bytes
// is appended to it.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// BMP, TGA and JPEG files read as PNG files do; the fixtures are written with stb's writer.
TEST(StbReader, ReadsBmpTgaAndJpeg) {
    const auto pixels = testPixels(8, 8);
    struct Case {
        const char* name;
        int (*write)(std::vector<uint8_t>& out, const std::vector<uint8_t>& pixels);
        bool exact;  // JPEG is lossy: its colours are only near
    } cases[] = {
        {"bmp", [](auto& out, const auto& p) { return stbi_write_bmp_to_func(appendBytes, &out, 8, 8, 4, p.data()); },
         true},
        {"tga",
         [](auto& out, const auto& p) {
             // This is a global stb switch. It stays set for any later TGA written in this
             // process.
             stbi_write_tga_with_rle = 1;
             return stbi_write_tga_to_func(appendBytes, &out, 8, 8, 4, p.data());
         },
         true},
        {"jpeg",
         [](auto& out, const auto& p) { return stbi_write_jpg_to_func(appendBytes, &out, 8, 8, 4, p.data(), 95); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file;
        ASSERT_TRUE(c.write(file, pixels));
        DecodedPicture picture;
        std::string error;
        ASSERT_TRUE(decodePicture(file.data(), file.size(), picture, error)) << error;
        ASSERT_EQ(picture.width, 8);
        ASSERT_EQ(picture.height, 8);
        // The colours (JPEG's within its loss, on average); alpha is not every writer's.
        double difference = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            if (i % 4 == 3) continue;
            if (c.exact) {
                ASSERT_EQ(picture.rgba[i], pixels[i]) << i;
            }
            difference += std::abs(picture.rgba[i] - pixels[i]);
        }
        // The summed difference is averaged over the 8 × 8 × 3 colour bytes. The exact formats add
        // nothing, since every byte already matched, and JPEG must stay under 40 on average.
        EXPECT_LT(difference / (8 * 8 * 3), 40);
        // A cut file is never read past its end (the sanitizer build watches).
        DecodedPicture partial;
        // The result is ignored on purpose. Reading a third of the file must only not run past the
        // buffer.
        decodePicture(file.data(), file.size() / 3, partial, error);
    }
}

// A header that states a huge picture is refused before any pixel buffer is made.
TEST(StbReader, RefusesHugeStatedSizes) {
    // This is an 18-byte TGA header followed by 4 bytes of data. Bytes 12 to 15 are the 16-bit
    // little-endian width and height, and byte 16 is the bit depth.
    std::vector<uint8_t> tga(18 + 4, 0);
    tga[2] = 2;                                                      // true colour
    tga[12] = 0xFF, tga[13] = 0xFF, tga[14] = 0xFF, tga[15] = 0xFF;  // 65535 x 65535
    tga[16] = 32;
    DecodedPicture picture;
    std::string error;
    EXPECT_FALSE(decodePicture(tga.data(), tga.size(), picture, error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(DdsReader, DecodesDxtBlocks) {
    // Solid blocks survive compression exactly; the sizes are not multiples of 4.
    std::vector<uint8_t> solid(6 * 5 * 4);
    for (size_t i = 0; i < solid.size(); i += 4) {
        solid[i] = 255;
        solid[i + 1] = 0;
        solid[i + 2] = 0;
        solid[i + 3] = 255;
    }
    for (DdsFormat format : {DdsFormat::Dxt1, DdsFormat::Dxt3, DdsFormat::Dxt5}) {
        auto file = encodeDds(solid.data(), 6, 5, format);
        DecodedPicture picture;
        std::string error;
        ASSERT_TRUE(decodeDds(file.data(), file.size(), picture, error)) << error;
        EXPECT_EQ(picture.width, 6);
        EXPECT_EQ(picture.height, 5);
        EXPECT_EQ(picture.rgba, solid) << int(format);
    }
}

TEST(DdsReader, RefusesDamagedFiles) {
    const auto pixels = testPixels();
    const auto good = encodeDds(pixels.data(), 5, 3, DdsFormat::A8R8G8B8);
    const auto dxt = encodeDds(pixels.data(), 5, 3, DdsFormat::Dxt5);
    // The file is taken by value. Each call changes a copy, writing value little-endian at offset,
    // which lets the cases nest calls.
    auto withU32 = [](std::vector<uint8_t> file, size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) file[offset + i] = uint8_t(value >> (8 * i));
        return file;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* error;
    } cases[] = {
        {"empty", {}, "not a DDS"},
        {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 100), "header"},
        {"pixels cut", std::vector<uint8_t>(good.begin(), good.end() - 1), "truncated"},
        {"blocks cut", std::vector<uint8_t>(dxt.begin(), dxt.end() - 1), "truncated"},
        {"zero width", withU32(good, 16, 0), "out of range"},
        {"huge height", withU32(good, 12, 0x7FFFFFFF), "out of range"},
        {"too many pixels", withU32(withU32(good, 12, 16384), 16, 16384), "out of range"},
        {"odd bit count", withU32(good, 88, 24), "not supported"},
        {"unknown fourCC", withU32(dxt, 84, 0x31545844 + 0x100), "not supported"},
        {"huge pitch", withU32(good, 20, 0xFFFFFFF0), "truncated"},
    };
    for (const auto& c : cases) {
        DecodedPicture picture;
        std::string error;
        // Each case must both be refused and name its reason. The error is matched as a substring.
        EXPECT_FALSE(decodeDds(c.file.data(), c.file.size(), picture, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(PngReader, RoundTripsAndRefusesDamage) {
    const auto pixels = testPixels(7, 4);
    std::vector<uint8_t> file;
    std::string error;
    // The 7 × 4 picture must survive the PNG round trip byte for byte, alpha included.
    ASSERT_TRUE(encodePng(pixels.data(), 7, 4, file, error)) << error;
    DecodedPicture picture;
    ASSERT_TRUE(decodePicture(file.data(), file.size(), picture, error)) << error;
    EXPECT_EQ(picture.width, 7);
    EXPECT_EQ(picture.height, 4);
    EXPECT_EQ(picture.rgba, pixels);

    // The file is cut inside the signature, inside the header, and 20 bytes before the end, where
    // its closing chunks are lost. Each cut must be refused.
    for (size_t cut : {size_t(4), size_t(30), file.size() - 20}) {
        DecodedPicture partial;
        EXPECT_FALSE(decodePicture(file.data(), cut, partial, error)) << cut;
    }
    auto flipped = file;
    flipped[file.size() / 2] ^= 0xFF;  // inside the compressed data: the checksum catches it
    EXPECT_FALSE(decodePicture(flipped.data(), flipped.size(), picture, error));
    // A GIF signature matches none of the readers, and the error lists every format tried.
    const uint8_t junk[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_FALSE(decodePicture(junk, sizeof junk, picture, error));
    EXPECT_NE(error.find("not a DDS, PNG, BMP, TGA or JPEG"), std::string::npos);
}

TEST(Textures, TexturesTakeThePictureAsItIs) {
    RecordingDevice device;
    Bitmap bitmap;
    std::vector<uint8_t> pixels(100 * 60 * 4);
    // i * 7 wraps within a byte and gives a varied pattern. The texture must copy it unchanged and
    // at the picture's own size, with uMax and vMax at 1.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(makeBitmap(bitmap, device, pixels.data(), 100, 60));
    EXPECT_EQ(bitmap.textureWidth, 100);
    EXPECT_EQ(bitmap.textureHeight, 60);
    EXPECT_FLOAT_EQ(bitmap.uMax, 1.0f);
    EXPECT_FLOAT_EQ(bitmap.vMax, 1.0f);
    const auto& texture = device.textures.at(bitmap.texture);
    EXPECT_EQ(texture.width, 100);
    EXPECT_EQ(texture.height, 60);
    EXPECT_EQ(texture.rgba, pixels);

    // A frame of the picture samples its own texels.
    GE_Render render;
    render.useDevice(&device);
    render.setOneByOne(true);
    SpriteOptions frame;
    // The source rectangle is the lower-right quarter of a 100 × 60 picture. Its top-left texel is
    // u = 50 / 100 and v = 30 / 60, both 0.5.
    frame.sourceRect = PixelRect{50, 30, 100, 60};
    render.drawSprite(bitmap, 400, 300, frame);
    ASSERT_FALSE(device.calls.empty());
    const SpriteVertex& topLeft = device.calls.back().vertices[0];
    EXPECT_FLOAT_EQ(topLeft.u, 0.5f);
    EXPECT_FLOAT_EQ(topLeft.v, 0.5f);

    // With a side limit of 80, a picture 100 wide or 100 tall is refused, while 80 × 75 fits.
    device.maxSide = 80;
    EXPECT_FALSE(makeBitmap(bitmap, device, pixels.data(), 100, 60)) << "wider than the device takes";
    EXPECT_FALSE(makeBitmap(bitmap, device, pixels.data(), 60, 100)) << "taller than the device takes";
    EXPECT_TRUE(makeBitmap(bitmap, device, pixels.data(), 80, 75));
    device.maxSide = 4096;
    // When the device refuses to create the texture, makeBitmap fails and the bitmap is left with
    // texture 0.
    device.refuseTextures = true;
    EXPECT_FALSE(makeBitmap(bitmap, device, pixels.data(), 100, 60));
    EXPECT_EQ(bitmap.texture, 0u);
}

TEST(Textures, BitmapsGiveTheirTextureBack) {
    RecordingDevice device;
    std::vector<uint8_t> pixels(4 * 4 * 4, 0xFF);
    {
        Bitmap first;
        ASSERT_TRUE(makeBitmap(first, device, pixels.data(), 4, 4));
        // The move leaves first with texture 0, so only moved returns the one texture when the
        // scope closes. The device then holds no textures.
        Bitmap moved = std::move(first);
        EXPECT_EQ(first.texture, 0u);
        EXPECT_EQ(device.textures.size(), 1u);
    }
    EXPECT_TRUE(device.textures.empty());
}

TEST(Sheets, PagesOfSquareTexturesAndAShortLastOne) {
    RecordingDevice device;
    // A 256 × 600 sheet is cut into 256 × 256 pages covering rows 0–255, 256–511 and 512–599. That
    // makes three pages, the last one 88 rows high.
    std::vector<uint8_t> pixels(256 * 600 * 4, 0xFF);
    AnimBitmap sheet;
    ASSERT_TRUE(makeAnimBitmap(sheet, device, pixels.data(), 256, 600));
    ASSERT_EQ(sheet.pages.size(), 3u);
    EXPECT_EQ(sheet.pageWidth, 256);
    EXPECT_EQ(sheet.pageHeight, 256);
    for (int page : {0, 1}) EXPECT_EQ(device.textures.at(sheet.pages[page]).height, 256);
    const auto& last = device.textures.at(sheet.pages[2]);
    EXPECT_EQ(last.height, 88) << "rows 512 to 599 of the sheet";
    EXPECT_EQ(last.rgba.size(), 256u * 88 * 4);
    // A frame on the short last page samples its rows by that page's own height.
    const SpriteSource source = sheet.pageSource(2, 64, 44);
    EXPECT_EQ(source.textureHeight, 88);
    EXPECT_EQ(sheet.pageSource(1, 64, 44).textureHeight, 256);
    // holds tests whether a rectangle lies within the page's rows. Rows 44–88 fit the 88-row last
    // page, but a rectangle starting at row 88 does not.
    EXPECT_TRUE(sheet.holds(2, PixelRect{0, 44, 64, 88}));
    EXPECT_FALSE(sheet.holds(2, PixelRect{0, 88, 64, 132})) << "wholly below the sheet";
    EXPECT_TRUE(sheet.holds(1, PixelRect{0, 212, 64, 256}));
    // release hands all three page textures back to the device.
    sheet.release();
    EXPECT_TRUE(device.textures.empty());
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id and the test name, so runs in parallel do not
        // share files.
        folder =
            std::filesystem::temp_directory_path() / ("tw_pictures_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "data");
        setDataDirectory(folder.string());
        setDrawingDevice(&device);
        // The sink keeps every error text, so the tests can compare the exact messages in order.
        setEngineErrorSink([this](const std::string& text) { errors.push_back(text); });
    }
    void TearDown() override {
        setEngineErrorSink(nullptr);
        setDrawingDevice(nullptr);
        std::filesystem::remove_all(folder);
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories((folder / name).parent_path());
        writeFileAtomically((folder / name).string(), std::string(bytes.begin(), bytes.end()));
    }
    std::filesystem::path folder;
    RecordingDevice device;
    std::vector<std::string> errors;
};

TEST_F(LoaderTest, LoadsPicturesAndNamesTheOnesItCannot) {
    const auto pixels = testPixels(8, 20);
    write("data/a.dds", encodeDds(pixels.data(), 8, 20, DdsFormat::A8R8G8B8));
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(encodePng(pixels.data(), 8, 20, png, error));
    write("data/b.png", png);
    // broken.dds holds only the first 10 bytes of the PNG, too few for any reader.
    write("data/broken.dds", std::vector<uint8_t>(png.begin(), png.begin() + 10));

    Bitmap a, b, missing, broken;
    EXPECT_EQ(loadBitmap(a, "data/a.dds"), kLoadOk);
    EXPECT_EQ(a.width, 8);
    EXPECT_EQ(a.height, 20);
    EXPECT_EQ(loadBitmap(b, "data/b.png"), kLoadOk);
    AnimBitmap sheet;
    EXPECT_EQ(loadAnimBitmap(sheet, "data/a.dds"), kLoadOk);
    // The 8 × 20 picture is cut into square pages of its width, 8 × 8. Twenty rows make pages of
    // 8, 8 and 4 rows, three in all.
    EXPECT_EQ(sheet.pages.size(), 3u);
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(loadBitmap(missing, "data/none.dds"), kLoadFailed);
    EXPECT_EQ(loadBitmap(broken, "data/broken.dds"), kLoadFailed);
    // A missing file and a damaged one each report "Can't load - " followed by the path they were
    // asked for.
    EXPECT_EQ(errors, (std::vector<std::string>{"Can't load - data/none.dds", "Can't load - data/broken.dds"}));
}

TEST_F(LoaderTest, AnimationDescriptors) {
    // RUN is complete. NOFRAME has no Frame key, MINUS has a negative FramesInLine, ZERO has a
    // FrameWidth of 0, and there are no ABSENT keys at all.
    const std::string ini =
        "[WAITER]\nRUN_NumFrames=9\nRUN_FramesInLine=4\nRUN_Frame=0.5\nRUN_FrameWidth=64\nRUN_FrameHeight=80\n"
        "RUN_AnimSpeed=0.25\n"
        "NOFRAME_NumFrames=3\nNOFRAME_FramesInLine=4\nNOFRAME_FrameWidth=8\n"
        "MINUS_NumFrames=3\nMINUS_FramesInLine=-1\n"
        "ZERO_NumFrames=3\nZERO_FramesInLine=2\nZERO_Frame=0\nZERO_FrameWidth=0\n";
    write("data/config/waiter.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
    AnimDesc run;
    ASSERT_EQ(readAnimDesc(run, "WAITER", "RUN", "data/config/waiter.ini"), kLoadOk);
    EXPECT_EQ(run.numFrames, 9);
    EXPECT_EQ(run.framesInLine, 4);
    EXPECT_DOUBLE_EQ(run.frame, 0.5);
    EXPECT_EQ(run.frameWidth, 64);
    EXPECT_EQ(run.frameHeight, 80);
    EXPECT_DOUBLE_EQ(run.animSpeed, 0.25);
    EXPECT_TRUE(errors.empty());

    const struct {
        const char* prefix;
        const char* message;
    } failures[] = {
        {"NOFRAME", "NOFRAME_Frame can't load from - data/config/waiter.ini"},
        {"MINUS", "MINUS_FramesInLine can't load from - data/config/waiter.ini"},
        {"ZERO", "ZERO_FrameWidth is out of range in - data/config/waiter.ini"},
        {"ABSENT", "ABSENT_NumFrames can't load from - data/config/waiter.ini"},
    };
    // Each failing prefix gives kLoadFailed and exactly one message. The sink is cleared first so
    // the messages do not pile up.
    for (const auto& f : failures) {
        errors.clear();
        AnimDesc desc;
        EXPECT_EQ(readAnimDesc(desc, "WAITER", f.prefix, "data/config/waiter.ini"), kLoadFailed) << f.prefix;
        EXPECT_EQ(errors, std::vector<std::string>{f.message});
    }
    AnimDesc partial;
    readAnimDesc(partial, "WAITER", "NOFRAME", "data/config/waiter.ini");
    EXPECT_EQ(partial.numFrames, 3) << "fields before the failing key keep their values";
    EXPECT_EQ(partial.framesInLine, 4);
}

TEST(FrameStepping, ForwardBackwardLoopAndClamp) {
    // Here each call moves the frame by 0.5. From 0, the twentieth value seen is 19 × 0.5 = 9.5,
    // and the next step lands back at 0, so the looping range is 10 wide.
    AnimDesc desc{9, 5, 0, 8, 8, 0.5};
    std::vector<double> seen;
    for (int i = 0; i < 21; ++i) {
        seen.push_back(desc.frame);
        advanceFrame(desc, 0.5, true, true);
    }
    EXPECT_DOUBLE_EQ(seen[19], 9.5);
    EXPECT_DOUBLE_EQ(seen[20], 0.0) << "after 9.5 the loop starts again";

    desc.frame = 0;
    // Forty steps of 0.5 would reach 20, but without the loop the frame is held at 9.0.
    for (int i = 0; i < 40; ++i) advanceFrame(desc, 0.5, false, true);
    EXPECT_DOUBLE_EQ(desc.frame, 9.0) << "without loop it stops on the last frame";

    desc.frame = 0.2;
    // Going backward from 0.2 by 0.5 gives -0.3. With the loop this wraps by 10 to 9.7; without
    // it, it is held at 0.
    advanceFrame(desc, 0.5, true, false);
    EXPECT_NEAR(desc.frame, 9.7, 1e-12);
    desc.frame = 0.2;
    advanceFrame(desc, 0.5, false, false);
    EXPECT_DOUBLE_EQ(desc.frame, 0.0);

    desc.frame = 3;
    // Forward, 3 + 25.5 = 28.5, less 2 × 10 gives 8.5. Backward, 8.5 - 31 = -22.5, plus 3 × 10
    // gives 7.5.
    advanceFrame(desc, 25.5, true, true);  // any step wraps into range
    EXPECT_NEAR(desc.frame, 8.5, 1e-12);
    advanceFrame(desc, 31, true, false);
    EXPECT_NEAR(desc.frame, 7.5, 1e-12);
}

TEST(FrameStepping, FrameSelectionOnPages) {
    // Pages of 64 x 64 with 16 x 32 frames: 4 x 2 = 8 frames per page, 4 per line.
    AnimDesc desc{20, 4, 0, 16, 32, 1};
    const struct {
        double frame;
        bool drawn;
        int page;
        PixelRect rect;
    } cases[] = {
        {0, true, 0, {0, 0, 16, 32}}, {5.9, true, 0, {16, 32, 32, 64}},
        {8, true, 1, {0, 0, 16, 32}}, {19.5, true, 2, {48, 0, 64, 32}},
        {24, false, 0, {}},           {-1, false, 0, {}},
    };
    // Frame 5.9 is cut to frame 5 on page 0, column 1 of row 1, which is x 16–32 and y 32–64.
    // Frame 19.5 is cut to 19, the fourth frame of page 2: 48–64 in x on row 0. Frames 24 and -1
    // fall outside the 20 frames and are not drawn.
    for (const auto& c : cases) {
        desc.frame = c.frame;
        FrameCell cell;
        ASSERT_EQ(selectFrame(desc, 64, 64, 3, cell), c.drawn) << c.frame;
        if (!c.drawn) continue;
        EXPECT_EQ(cell.page, c.page) << c.frame;
        EXPECT_EQ(cell.rect.left, c.rect.left) << c.frame;
        EXPECT_EQ(cell.rect.top, c.rect.top) << c.frame;
        EXPECT_EQ(cell.rect.right, c.rect.right) << c.frame;
        EXPECT_EQ(cell.rect.bottom, c.rect.bottom) << c.frame;
    }
}

TEST(FrameStepping, HiddenAndDevicelessAnimationsStillAdvance) {
    NullGraphicsDevice nothing;
    GE_Render render;
    render.useDevice(&nothing);
    AnimBitmap sheet;  // no pages at all
    AnimDesc desc{9, 5, 0, 8, 8, 0.5};
    // There are no pages and a device that does nothing, yet the frame still moves. It gains 0.5
    // at time scale 1 and 1.0 at time scale 2 while hidden, 1.5 in all.
    drawAnim(render, sheet, desc, 0, 0, {.timeScale = 1});
    drawAnim(render, sheet, desc, 0, 0, {.timeScale = 2, .sprite = {.visible = false}});
    EXPECT_DOUBLE_EQ(desc.frame, 1.5);
}

}  // namespace
