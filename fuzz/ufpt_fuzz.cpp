// Any bytes as a .ufpt glyph table: reading it, measuring and drawing text must not fault.
#include "engine/font.h"
#include "engine/render.h"

#include <cstddef>
#include <cstdint>

struct Globals;
Globals* G = nullptr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullGraphicsDevice device;
    static GE_Render render;
    render.useDevice(&device);
    Bitmap picture;
    picture.width = picture.height = picture.textureWidth = picture.textureHeight = 64;
    picture.uMax = picture.vMax = 1;
    cFont font;
    font.initFont("fuzz.dds", &picture, "");
    font.readTable(data, size);
    // The table's own codes as text, with line breaks between.
    std::u16string text;
    for (const GlyphRecord& glyph : font.glyphs()) {
        text.push_back(char16_t(glyph.code));
        if (text.size() % 5 == 0) text += u"\\n";
    }
    font.textWidth(1.5, text);
    cFont::lineCount(text);
    for (int align = 0; align <= 4; ++align)
        font.drawText(render, text, 100, 100, 0.75, false, true, 0xFFFFFFFF, 20, align);
    render.flush();
    return 0;
}
