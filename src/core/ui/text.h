#pragma once
// A line or block of text in a bitmap font, drawn centred on its position. Alignments other
// than one run (LEFT, CENTER, RIGHT, JUSTIFY) break the text into lines at each backslash-n
// written in it.
#include "ui/control.h"

#include <string>

class cFont;

class cText2D : public cControl {
public:
    explicit cText2D(iView* parent);

    ViewType GetType() const override { return ViewType::Text; }
    // The common keys, then "nameFont", "nameFontParam", "wstrText", "lineSpacing" and the
    // alignment: "strAlign" by name, else "intAlign".
    void LoadLayout(const cXmlNode& element) override;

    void SetText(const std::u16string& text) { text_ = text; }
    const std::u16string& GetText() const { return text_; }
    void SetFont(const std::string& fontName) { fontName_ = fontName; }
    const std::string& GetFont() const { return fontName_; }
    void SetFontParam(const std::string& fontParam) { fontParam_ = fontParam; }
    const std::string& GetFontParam() const { return fontParam_; }
    void SetAlign(int align) { align_ = align; }
    int GetAlign() const { return align_; }
    void SetLineSpacing(int spacing) { lineSpacing_ = spacing; }
    int GetLineSpacing() const { return lineSpacing_; }

    // Width of the text in the current font at scale 1 (0 without a font).
    double TextWidth() const;

    void Draw(GE_Render& render) override;
    void AcquireResources() override;
    void ReleaseResources() override;

private:
    const cFont* FindFont() const;

    std::string fontName_;
    std::string fontParam_;
    std::u16string text_;
    int lineSpacing_ = 0;
    std::string alignName_;
    int align_ = 0;
};

// Alignment by name: "LEFT" 1, "CENTER" 2, "RIGHT" 3, "JUSTIFY" 4; false for any other name.
bool alignFromName(const std::string& name, int& align);
// Reads "strAlign" (by name) or, failing that, "intAlign" into align; keeps the name read.
void layoutAlign(const cXmlNode& element, std::string& alignName, int& align);

// Fetches or lets go of a font: its picture (reloaded into the same record, so the font keeps
// drawing after a release and a new fetch) and its glyph table.
void acquireViewFont(const std::string& fontName, const std::string& fontParam);
void releaseViewFont(const std::string& fontName);
