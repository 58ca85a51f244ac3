/*
 * Draws a text with a font that is looked up by name and parameter on each draw and each width
 * query. Nothing is drawn without a text or a font. The alignment comes from its name when that
 * name is recognised, else from an integer key. Acquiring a font holds its bitmap and loads the
 * font; releasing it lets go of the bitmap only.
 */
#include "ui/text.h"

#include "engine/font.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/layout.h"

cText2D::cText2D(iView* parent) : cControl(parent) {}

bool alignFromName(const std::string& name, int& align) {
    static const std::pair<const char*, int> names[] = {
        {"LEFT", kAlignLeft}, {"CENTER", kAlignCentre}, {"RIGHT", kAlignRight}, {"JUSTIFY", kAlignJustify}};
    // The match is exact and case-sensitive, so "left" is not recognised.
    for (const auto& [text, value] : names)
        if (name == text) {
            align = value;
            return true;
        }
    return false;
}

void layoutAlign(const cXmlNode& element, std::string& alignName, int& align) {
    alignName = wideToNarrow(element.getAttribute(u"strAlign"));
    // An unrecognised or empty name falls back to intAlign, and alignName keeps the name as it was
    // read.
    if (!alignFromName(alignName, align)) layoutInt(element, u"intAlign", align);
}

void cText2D::LoadLayout(const cXmlNode& element) {
    cControl::LoadLayout(element);
    layoutName(element, u"nameFont", fontName_);
    layoutName(element, u"nameFontParam", fontParam_);
    layoutText(element, u"wstrText", text_);
    layoutInt(element, u"lineSpacing", lineSpacing_);
    layoutAlign(element, alignName_, align_);
}

const cFont* cText2D::FindFont() const {
    // Without a font name no lookup is made; TextWidth then gives 0 and Draw draws nothing.
    if (fontName_.empty()) return nullptr;
    return resourceManager().getFont(fontName_, fontParam_);
}

double cText2D::TextWidth() const {
    const cFont* font = FindFont();
    return font ? font->textWidth(1.0, text_) : 0.0;
}

void cText2D::Draw(GE_Render& render) {
    if (text_.empty()) return;
    const cFont* font = FindFont();
    if (!font) return;
    double scale = 1.0;
    // One scale serves both axes: X when it differs from 1, else Y. With X 1 and Y 2 the scale is
    // 2; with X 1.5 and Y 2 it is 1.5.
    if (scaleX_ != 1.0 || scaleY_ != 1.0) scale = scaleX_ != 1.0 ? scaleX_ : scaleY_;
    font->drawText(render, text_, x_, y_, scale, false, true, color_, lineSpacing_, align_);
}

void cText2D::AcquireResources() { acquireViewFont(fontName_, fontParam_); }
// Only the bitmap is released; the font parameter is not needed here.
void cText2D::ReleaseResources() { releaseViewFont(fontName_); }

void acquireViewFont(const std::string& fontName, const std::string& fontParam) {
    if (fontName.empty()) return;
    resourceManager().holdBitmap(fontName);
    resourceManager().getFont(fontName, fontParam);
}

void releaseViewFont(const std::string& fontName) {
    if (!fontName.empty()) resourceManager().releaseBitmap(fontName);
}
