/*
 * Shows rows of text as child text views, with a highlight picture on the selected row and a
 * scroll bar whose value drives the selection. Each Update reads the scroll bar through Select,
 * moves the window first_..last_ to keep the selection in it, and then positions, shows or hides
 * the rows and the highlight. Presses pick a row through RowAt. Rows taken out by RemoveSelected
 * stay alive in removed_ until the next Update deletes them.
 */
#include "ui/list_box.h"

#include "base/log.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <algorithm>

cListBox::cListBox(iView* parent) : cPicture(parent), highlight_(new cPicture(this)), scrollBar_(new cScrollBar(this)) {
    scrollBar_->SetStepFitsTrack(true);
}

void cListBox::LoadLayout(const cXmlNode& element) {
    cPicture::LoadLayout(element);
    layoutName(element, u"namePicDisabled", picDisabled_);
    layoutName(element, u"namePicNormal", picNormal_);
    layoutName(element, u"nameFont", fontName_);
    layoutName(element, u"nameFontParam", fontParam_);
    std::string alignName;
    int align = align_;
    layoutAlign(element, alignName, align);
    // Alignment is taken over only when the element names one, so an element without strAlign or
    // intAlign keeps the current alignment.
    if (!alignName.empty() || !element.getAttribute(u"intAlign").empty()) {
        alignName_ = alignName;
        align_ = align;
    }
    int count = countString_;
    layoutInt(element, u"countString", count);
    // Going through SetVisibleRows logs a countString below 1 and makes it 1, which also keeps
    // RowHeight from dividing by zero.
    SetVisibleRows(count);
    layoutInt(element, u"minPoint_X", minPoint_.x);
    layoutInt(element, u"minPoint_Y", minPoint_.y);
    layoutInt(element, u"maxPoint_X", maxPoint_.x);
    layoutInt(element, u"maxPoint_Y", maxPoint_.y);
    layoutInt(element, u"left", left_);
    layoutInt(element, u"top", top_);
    layoutInt(element, u"right", right_);
    layoutInt(element, u"bottom", bottom_);
    const std::string owner = "list box '" + picNormal_ + "'";
    placeChildOnOwner(*this, *highlight_);
    if (const cXmlNode* cursor = layoutChild(element, "Cursor", owner)) highlight_->LoadLayout(*cursor);
    placeChildOnOwner(*this, *scrollBar_);
    if (const cXmlNode* bar = layoutChild(element, "ScrollBar", owner)) scrollBar_->LoadLayout(*bar);
    scrollBar_->SetMin(0);
    scrollBar_->SetMax(RowCount() - 1);
}

void cListBox::SetVisibleRows(int count) {
    if (count < 1) logWrite("List box '%s': countString %d counts as 1\n", picNormal_.c_str(), count);
    countString_ = std::max(count, 1);
}

void cListBox::AddItem(const std::u16string& text) {
    cText2D* row = new cText2D(this);
    row->SetColor(color_);
    row->SetDepth(deep_ + 2);
    row->SetText(text);
    row->SetFont(fontName_);
    row->SetFontParam(fontParam_);
    row->SetAlign(align_);
    row->Hide();
    // The new row starts hidden and is then given the list's current displayed and active state.
    if (isDisplayed()) row->ParentShown();
    if (isActive()) row->ParentActivated();
    rows_.push_back(row);
    scrollBar_->SetMax(RowCount() - 1);
    Select(RowCount() - 1);
    last_ = selected_;
    // Example: with countString 3 and a fifth row added, selected_ and last_ become 4 and first_
    // becomes 2, so the last three rows show.
    first_ = std::max(0, last_ - countString_ + 1);
}

void cListBox::RemoveSelected() {
    if (rows_.size() < 2) return;
    const int index = std::clamp(selected_, 0, RowCount() - 1);
    cText2D* row = rows_[static_cast<size_t>(index)];
    row->Hide();
    row->Disable();
    rows_.erase(rows_.begin() + index);
    removed_.push_back(row);
    scrollBar_->SetMax(RowCount() - 1);
    // Removing row 0 selects row 0 again, because Select clamps -1.
    Select(index - 1);
}

void cListBox::Select(int index) {
    scrollBar_->SetValue(index);
    // The scroll bar gets the unclamped index, while selected_ is clamped; an empty list keeps 0.
    selected_ = rows_.empty() ? 0 : std::clamp(index, 0, RowCount() - 1);
}

std::u16string cListBox::GetSelectedText() const {
    if (rows_.empty()) return {};
    return rows_[static_cast<size_t>(std::clamp(selected_, 0, RowCount() - 1))]->GetText();
}

// This is integer division: in a 100-pixel-tall area with countString 3, rows are 33 pixels apart.
int cListBox::RowHeight() const { return (maxPoint_.y - minPoint_.y) / countString_; }

void cListBox::DeleteRemovedRows() {
    for (cText2D* row : removed_) delete row;
    removed_.clear();
}

void cListBox::FollowSelection() {
    // Example: with countString 3, first_ 0 and selected_ 5, the window becomes 3..5. A selection
    // far above last_ becomes the window's top row instead.
    if (selected_ - first_ > countString_ - 1) {
        first_ = selected_ - countString_ + 1;
        last_ = selected_;
    } else if (last_ - selected_ > countString_ - 1) {
        last_ = selected_ + countString_ - 1;
        first_ = selected_;
    }
}

void cListBox::PlaceRows() {
    const int rowHeight = RowHeight();
    for (int k = 0; k < RowCount(); ++k) {
        cText2D* row = rows_[static_cast<size_t>(k)];
        row->SetColor(color_);
        if (k < first_ || k > last_) {
            row->Hide();
            continue;
        }
        row->SetPosition(minPoint_.x, minPoint_.y + rowHeight * (k - first_));
        row->Show();
        row->Enable();
    }
    if (rows_.empty()) {
        highlight_->Hide();
        return;
    }
    highlight_->Show();
    highlight_->SetPosition(x_, rows_[static_cast<size_t>(selected_)]->GetY());
}

// Lists count as clickable for the cursor, so they track the mouse like a picture.
void cListBox::TrackHover() {
    const bool inside = ContainsMouse();
    // Enter and leave callbacks are queued once per crossing, not on every frame.
    if (inside && state_ == Normal) {
        state_ = Hover;
        callbacks_.queue(onEnter_);
    } else if (!inside && state_ == Hover) {
        state_ = Normal;
        callbacks_.queue(onLeave_);
    }
}

// A list keeps its rows in place while it is not active (a menu under a panel still shows it);
// only its events stop.
void cListBox::Update() {
    if (state_ != Hidden) {
        RunFrameCallback();
        DeleteRemovedRows();
        highlight_->SetColor(color_);
        // The scroll bar value becomes the selection each frame, so dragging the bar moves the
        // highlight.
        Select(scrollBar_->GetValue());
        FollowSelection();
        PlaceRows();
        TrackHover();
    }
    RunCallbacks();
    cControl::Update();
}

int cListBox::RowAt(ScreenPoint mouse) const {
    if (!Contains(mouse) || mouse.x < left_ || mouse.x > right_) return -1;
    const int rowHeight = RowHeight();
    for (int i = first_; i <= last_ && i < RowCount(); ++i) {
        const int centre = minPoint_.y + (i - first_) * rowHeight;
        // Each row's band is centred on its top coordinate. Example: minPoint_.y 100 and rowHeight
        // 20 give the first visible row the band 90..110, and a y of 110 matches that row before
        // the next one.
        if (centre - rowHeight / 2 <= mouse.y && mouse.y <= centre + rowHeight / 2) return i;
    }
    return -1;
}

void cListBox::OnMouseEvent(MouseEvent event) {
    if (state_ == Hidden || !isActive()) return;
    if (event == MouseEvent::LeftDown) {
        // The handler is copied before the call, so it keeps running if it replaces onPress_. It
        // runs before the clicked row is selected.
        if (const Handler handler = onPress_) handler();
        if (const int row = RowAt(GetMousePosition()); row >= 0) Select(row);
    } else if (event == MouseEvent::LeftUp) {
        if (const Handler handler = onRelease_) handler();
    }
}

void cListBox::Draw(GE_Render& render) {
    const std::string& name = isActive() ? picNormal_ : picDisabled_;
    // A disabled list shows picDisabled_; an empty name falls back to the picture's own.
    DrawNamedPicture(render, name.empty() ? pictureName_ : name);
}

void cListBox::AcquireResources() {
    acquireViewPicture(picDisabled_);
    acquireViewPicture(picNormal_);
    acquireViewPicture(pictureName_);
    acquireViewFont(fontName_, fontParam_);
}

void cListBox::ReleaseResources() {
    releaseViewPicture(picDisabled_);
    releaseViewPicture(picNormal_);
    releaseViewPicture(pictureName_);
    releaseViewFont(fontName_);
}
