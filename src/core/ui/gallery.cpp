/*
 * Builds a developer gallery of widgets from a layout document and reports their state as text.
 * Load finds the document on disk, converting UTF-8 to UTF-16 when needed, or else through the
 * resource manager. Build makes one widget per element for each type in kTypes, loads its layout,
 * fills list rows, applies the look attribute and records named widgets. Find and Report then read
 * named_ in build order.
 */
#include "ui/gallery.h"

#include "platform/files.h"
#include "resources/xml.h"
#include "ui/anim_picture.h"
#include "ui/button.h"
#include "ui/button_ex.h"
#include "ui/button_level.h"
#include "ui/check_button.h"
#include "ui/cursor.h"
#include "ui/layout.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/slide_widgets.h"

#include <memory>

namespace {
// Build walks this table, so widgets are made type by type in this order rather than in document
// order.
const char* const kTypes[] = {"Picture",  "Picture2",    "AnimPicture", "Text",      "Button",
                              "ButtonEx", "CheckButton", "ListBox",     "ScrollBar", "ButtonLevel"};

// A file on disk may be the game's UTF-16 or a developer's UTF-8 (the content sources are).
std::string asUtf16Document(const std::string& bytes) {
    // A byte-order mark in either byte order keeps the bytes as they are; anything else, including
    // a file under two bytes, is converted.
    const bool utf16 = bytes.size() >= 2 && ((uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xFE) ||
                                             (uint8_t(bytes[0]) == 0xFE && uint8_t(bytes[1]) == 0xFF));
    if (utf16) return bytes;
    std::u16string text = narrowToWide(bytes);
    // The rebuilt text gets a little-endian mark, and each 16-bit unit is written low byte first
    // to match it.
    std::string out = "\xFF\xFE";
    for (char16_t unit : text) {
        out += char(unit & 0xFF);
        out += char(unit >> 8);
    }
    return out;
}

const char* stateName(int state) {
    static const char* const names[] = {"disabled", "hidden", "normal", "hover", "pressed"};
    // Any index outside 0..4 gives "?" instead of reading past the table.
    return state >= 0 && state <= 4 ? names[state] : "?";
}
}  // namespace

cUiGallery::cUiGallery() : cView(nullptr) {}

bool cUiGallery::Load(const std::string& path, std::string& error) {
    std::unique_ptr<cXmlNode> document;
    // A path that is not on disk goes to the resource manager; a disk file that cannot be read
    // leaves document null and fails below.
    if (fileExists(path)) {
        if (auto bytes = readWholeFile(path)) {
            const std::string utf16 = asUtf16Document(*bytes);
            document = std::make_unique<cXmlNode>(utf16.data(), utf16.size(), path);
        }
    } else {
        document = loadLayoutDocument(path);
    }
    // A document without child elements counts as no layout at all.
    if (!document || document->children().empty()) {
        error = "no gallery layout in '" + path + "'";
        return false;
    }
    Build(*document);
    return true;
}

void cUiGallery::Build(const cXmlNode& document) {
    for (const char* type : kTypes) {
        std::vector<const cXmlNode*> elements;
        document.findChildren(type, elements);
        for (const cXmlNode* element : elements) {
            iView* view = Make(type, *element);
            // Layout keys go first; rows and the look are applied on top of them.
            view->LoadLayout(*element);
            AddItems(*view, *element);
            ApplyLook(*view, *element);
            std::string name = wideToNarrow(element->getAttribute(u"name"));
            // Widgets without a name are still built but appear in neither Find nor Report.
            if (!name.empty()) named_.push_back({std::move(name), view});
        }
    }
}

iView* cUiGallery::Make(const std::string& type, const cXmlNode& element) {
    if (type == "Picture") return new cPicture(this);
    if (type == "Picture2") return new cPicture2(this);
    if (type == "AnimPicture") return new cAnimPicture(this);
    if (type == "Text") return new cText2D(this);
    if (type == "Button") return new cButton(this);
    if (type == "ButtonEx") return new cButtonEx(this);
    if (type == "CheckButton") return new cCheckButton(this);
    if (type == "ScrollBar") return new cScrollBar(this);
    if (type == "ButtonLevel") {
        auto* button = new cButtonLevel(this);
        int id = 0;
        // Without an id attribute the level button gets id 0.
        layoutInt(element, u"id", id);
        button->SetId(id);
        return button;
    }
    // Only "ListBox" reaches here, since Build passes just the names in kTypes.
    return new cListBox(this);
}

// A list's rows, added once the list knows its font and alignment.
void cUiGallery::AddItems(iView& view, const cXmlNode& element) {
    auto* list = dynamic_cast<cListBox*>(&view);
    if (!list) return;
    std::vector<const cXmlNode*> items;
    element.findChildren("Item", items);
    for (const cXmlNode* item : items) list->AddItem(item->getAttribute(u"wstrText"));
    // Each AddItem selects the new row, so without select the last row stays selected; an
    // out-of-range select is clamped by Select.
    int select = -1;
    layoutInt(element, u"select", select);
    if (select >= 0) list->Select(select);
}

void cUiGallery::ApplyLook(iView& view, const cXmlNode& element) {
    const std::string look = wideToNarrow(element.getAttribute(u"look"));
    auto* button = dynamic_cast<cButtonBase*>(&view);
    // Every button gets its sounds, whatever its look.
    if (button) attachButtonSounds(*button);
    // Looks matching no case, Normal among them, leave the widget as built; Checked and Selected
    // act only on the matching widget type.
    if (look == "Disabled") {
        view.Disable();
    } else if (button && (look == "Hover" || look == "Pressed")) {
        button->SetEveryLook(button->LookCallback(look == "Hover" ? Hover : Pressed));
        // With mouse tracking off, the button stays in the forced look.
        button->SetTracksMouse(false);
    } else if (look == "Checked") {
        if (auto* check = dynamic_cast<cCheckButton*>(&view)) check->SetChecked(true);
    } else if (look == "Selected") {
        if (auto* level = dynamic_cast<cButtonLevel*>(&view)) level->SetSelected(true);
    }
}

iView* cUiGallery::Find(const std::string& name) const {
    for (const Named& entry : named_)
        if (entry.name == name) return entry.view;
    return nullptr;
}

std::string cUiGallery::Report() const {
    std::string out;
    for (const Named& entry : named_) {
        const auto* control = dynamic_cast<const iControl*>(entry.view);
        out += entry.name + " type=" + std::to_string(static_cast<int>(entry.view->GetType()));
        // Only controls have a state; other views report their type alone.
        if (control) out += std::string(" state=") + stateName(control->GetState());
        if (const auto* check = dynamic_cast<const cCheckButton*>(entry.view))
            out += std::string(" checked=") + (check->IsChecked() ? "1" : "0");
        if (const auto* bar = dynamic_cast<const cScrollBar*>(entry.view))
            out += " value=" + std::to_string(bar->GetValue());
        if (const auto* list = dynamic_cast<const cListBox*>(entry.view))
            out += " selected=" + std::to_string(list->GetSelectedIndex()) +
                   " rows=" + std::to_string(list->RowCount()) + " first=" + std::to_string(list->FirstVisible()) +
                   " text=\"" + wideToNarrow(list->GetSelectedText()) + "\"";
        if (const auto* level = dynamic_cast<const cButtonLevel*>(entry.view))
            out += std::string(" selected=") + (level->IsSelected() ? "1" : "0");
        out += "\n";
    }
    if (const cCursor* cursor = cCursor::Instance())
        out += "cursor x=" + std::to_string(cursor->GetX()) + " y=" + std::to_string(cursor->GetY()) +
               " state=" + stateName(cursor->GetState()) + " animation=" + cursor->GetPicture() + "\n";
    // This line is always written, even when the gallery holds no level buttons.
    out += "level selected=" + std::to_string(cButtonLevel::SelectedLevelId()) + "\n";
    return out;
}
