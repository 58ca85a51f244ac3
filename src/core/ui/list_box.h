#pragma once
// A list of text rows with a highlight on the selected row and a scroll bar whose value is the
// selected row. countString rows are visible at a time; the visible window follows the
// selection. A click on a row's band selects it.
#include "ui/picture.h"
#include "ui/scroll_bar.h"
#include "ui/text.h"

#include <string>
#include <vector>

class cListBox : public cPicture {
public:
    explicit cListBox(iView* parent);

    ViewType GetType() const override { return ViewType::ListBox; }
    // The picture keys, "namePicDisabled", "namePicNormal", "nameFont", "nameFontParam",
    // "strAlign"/"intAlign" (LEFT when absent), "countString" (below 1 counts as 1),
    // "minPoint_X", "minPoint_Y", "maxPoint_X", "maxPoint_Y" (the rows' area), "left", "top",
    // "right", "bottom" (the horizontal extent of a row hit), and the children "Cursor" and
    // "ScrollBar".
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;
    void OnMouseEvent(MouseEvent event) override;

    // Appends a row and selects it.
    void AddItem(const std::u16string& text);
    // Takes the selected row out of the list (it is deleted by the next update) and selects the
    // row before it; nothing when fewer than two rows are left.
    void RemoveSelected();
    // Selects the row (clamped to the rows there are) and moves the scroll bar with it.
    void Select(int index);
    int GetSelectedIndex() const { return selected_; }
    // The selected row's text; empty when there are no rows.
    std::u16string GetSelectedText() const;
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const cText2D& Row(int index) const { return *rows_[static_cast<size_t>(index)]; }
    int FirstVisible() const { return first_; }
    int LastVisible() const { return last_; }
    void SetVisibleRows(int count);
    int VisibleRows() const { return countString_; }

    void SetOnPress(const Handler& handler) { onPress_ = handler; }
    void SetOnRelease(const Handler& handler) { onRelease_ = handler; }
    cPicture& Highlight() { return *highlight_; }
    cScrollBar& ScrollBar() { return *scrollBar_; }

    void Draw(GE_Render& render) override;
    void AcquireResources() override;
    void ReleaseResources() override;

private:
    int RowHeight() const;
    void DeleteRemovedRows();
    void FollowSelection();
    void PlaceRows();
    void TrackHover();
    int RowAt(ScreenPoint mouse) const;

    cPicture* highlight_;
    cScrollBar* scrollBar_;
    std::vector<cText2D*> rows_;
    std::vector<cText2D*> removed_;  // taken out by RemoveSelected, deleted by the next update
    std::string picDisabled_, picNormal_;
    std::string fontName_, fontParam_;
    std::string alignName_;
    int align_ = 1;
    int countString_ = 1;
    ScreenPoint minPoint_, maxPoint_;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int selected_ = 0, first_ = 0, last_ = 0;
    Handler onPress_, onRelease_;
};
