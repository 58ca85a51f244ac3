#include "engine/font.h"

int cFont::initFont(const std::string& picturePath, const Bitmap* picture, const std::string& tablePath) {
    picturePath_ = picturePath;
    picture_ = picture;
    if (tablePath.empty() || !picture) return 1;
    return 0;
}

bool cFont::readTable(const uint8_t*, size_t) { return false; }
uint16_t cFont::findGlyph(char16_t) const { return kNoGlyph; }
const GlyphRecord* cFont::findRecord(char16_t) const { return nullptr; }
double cFont::textWidth(double, std::u16string_view) const { return 0; }
int cFont::lineCount(std::u16string_view) { return 0; }
void cFont::drawText(GE_Render&, std::u16string_view, double, double, double, bool, bool, uint32_t, double,
                     int) const {}
