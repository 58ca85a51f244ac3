/*
 * Plays the picture story that ComicNumber names, page by page. ComicFrames counts its frames: at
 * 0, FrameStep loads the layout and the story's pages, takes the view's resources and shows it,
 * and every frame it turns pages on clicks or, unattended, by itself. The sheets' frame callback
 * switches from AppearStep to Place once faded in, and to DisappearStep when closing begins.
 * Closed resets the callback, zeroes ComicNumber and releases everything through Unload, so the
 * next FrameStep starts afresh.
 */
#include "menus/comics.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "base/log.h"
#include "engine/input.h"
#include "game/model/game_services.h"
#include "platform/platform.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/button_base.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/slide_widgets.h"
#include "ui/text.h"

#include <algorithm>
#include <memory>

// At 0 the next FrameStep lays out and opens the story.
int ComicFrames = 0;

namespace {
constexpr const char* kOwner = "comics";
// An unattended run turns a page after this many ticks (about four seconds).
constexpr double kUnattendedPageTicks = 340;

// Alpha is clamped to 0..255 and placed in the top byte, with the low three bytes all set.
// Example: 127.6 becomes 127, giving 0x7FFFFFFF.
uint32_t fadeColour(double alpha) {
    const auto level = static_cast<uint32_t>(std::clamp(alpha, 0.0, 255.0));
    return (level << 24) + 0xFFFFFFu;
}
}  // namespace

cComics::cComics()
    : cView(nullptr),
      sheets_(new cPicture(this)),
      panel_(new cPicture2(this)),
      nextButton_(new cButtonEx2(this)),
      endButton_(new cButtonEx2(this)),
      prevButton_(new cButtonEx2(this)),
      playerNameText_(new cText2D(this)) {
    for (cButtonEx2* button : {nextButton_, endButton_, prevButton_}) attachButtonSounds(*button);
    nextButton_->SetOnClick([this] { Next(); });
    prevButton_->SetOnClick([this] { Prev(); });
    endButton_->SetOnClick([this] { End(); });
    sheets_->SetFrameCallback([this] { AppearStep(); });
    RegisterInstance(this);
}

void cComics::FrameStep() {
    if (ComicFrames < 1) {
        // The music that the menus faded before the game comes back with the story.
        if (Services) Services->sound.SetNormalMusicVolume();
        // Clears what a previous story left: callback, closing flag and unattended count.
        sheets_->SetFrameCallback([this] { AppearStep(); });
        disappearing_ = false;
        unattendedTicks_ = 0;
        std::unique_ptr<cXmlNode> document = loadLayoutDocument(kLayout);
        if (document) {
            LoadLayout(*document);
        } else {
            // With no document the story has no pages and is closed just below.
            pages_.clear();
            pageCount_ = 0;
        }
        ::AcquireViewResources(*this);
        ParentShown();
        ParentActivated();
        page_ = 0;
        // A press already held when the story opens must be released before it counts as a click.
        buttonWasDown_ = true;
        logWrite("Comics: story %d opens with %d pages\n", ComicNumber, pageCount_);
        // The story is marked seen only when it has pages.
        if (Services && pageCount_ > 0) Services->settings.MarkStorySeen(ComicNumber);
        if (pageCount_ == 0) {
            // ComicFrames is set non-zero so Unload releases the resources taken above; Unload
            // then sets it back to 0.
            ComicFrames = 1;
            Closed();
            return;
        }
    }
    ++ComicFrames;
    TurnOnClick();
    if (unattended_) TurnForThePlayer();
}

// A press on the page (not on the button bar, whose buttons click as buttons do) turns it at once.
void cComics::TurnOnClick() {
    // The button counts as down when the high bit of its state byte is set.
    const bool down = (Input.mouseState.buttons[0] & 0x80) != 0;
    // Only the up-to-down edge is a press, so a held button turns one page.
    const bool pressed = down && !buttonWasDown_;
    buttonWasDown_ = down;
    // Ignored while closing, and over the panel or buttons, which take their own clicks.
    if (!pressed || disappearing_ || OverAButton()) return;
    if (nextButton_->isActive())
        Next();
    else if (endButton_->isActive())
        End();
}

// The buttons stand on the bar at the bottom: a press there is left to them.
bool cComics::OverAButton() const {
    const ScreenPoint mouse{Input.mouseX, Input.mouseY};
    if (panel_->isDisplayed() && panel_->Contains(mouse)) return true;
    for (const cButtonEx2* button : {nextButton_, prevButton_, endButton_})
        if (button->isDisplayed() && button->Contains(mouse)) return true;
    return false;
}

void cComics::OnKey(uint32_t key) {
    if (ComicFrames < 1 || disappearing_) return;
    const bool functionKey = key >= kKeyF1 && key <= kKeyF12;
    const bool modifier = key == kKeyShift || key == kKeyControl || key == kKeyAlt;
    if (functionKey || modifier) return;
    if (key == kKeyEscape) {
        // Closes as its own last button would: End where it shows, else Next on the last page.
        if (endButton_->isActive()) {
            End();
        } else {
            // Putting the page on the last one makes Next step past it and start closing; with no
            // pages it stays 0.
            page_ = std::max(pageCount_ - 1, 0);
            Next();
        }
        return;
    }
    if (nextButton_->isActive())
        Next();
    else if (endButton_->isActive())
        End();
}

void cComics::CheckLayout() {
    std::unique_ptr<cXmlNode> document = loadLayoutDocument(kLayout);
    for (int story = 1; story <= kLastStory; ++story) {
        const cXmlNode* element = nullptr;
        int count = 0;
        // A missing story or attribute leaves count at 0 and is logged.
        if (document && document->findChild("Comics" + std::to_string(story), element) && element)
            wideToInt(count, element->getAttribute(u"countScreens"));
        if (count < 1) logWrite("Comics: %s has no pages for story %d; it will be left out\n", kLayout, story);
    }
}

void cComics::LoadLayout(const cXmlNode& root) {
    layoutDouble(root, u"SpaceSpeed", spaceSpeed_);
    layoutInt(root, u"MaxSpace", maxSpace_);
    layoutDouble(root, u"SpeedAppear", speedAppear_);
    layoutDouble(root, u"SpeedDisappear", speedDisappear_);
    // A negative MaxSpace becomes 0.
    maxSpace_ = std::max(maxSpace_, 0);
    alpha_ = 0;
    const std::pair<const char*, iView*> widgets[] = {{"NextButton", nextButton_}, {"EndButton", endButton_},
                                                      {"PrevButton", prevButton_}, {"Panel", panel_},
                                                      {"Sheets", sheets_},         {"PlayerNameText", playerNameText_}};
    for (const auto& [name, widget] : widgets)
        if (const cXmlNode* element = layoutChild(root, name, kOwner)) widget->LoadLayout(*element);
    // Positions are recorded before any slide is applied.
    for (cButtonEx2* button : {nextButton_, endButton_, prevButton_}) button->RememberPosition();
    panel_->RememberPosition();
    ReadStory(root);
    SetUpButtons();
    // The story starts fully slid away with alpha 0, so the appear animation runs.
    space_ = maxSpace_;
    Place();
}

// The pages of the story that ComicNumber names, each picture fetched once for the whole story.
void cComics::ReadStory(const cXmlNode& root) {
    pages_.clear();
    pageCount_ = 0;
    page_ = 0;
    const cXmlNode* story = nullptr;
    if (ComicNumber < 1 || ComicNumber > kLastStory || !root.findChild("Comics" + std::to_string(ComicNumber), story) ||
        !story)
        return;
    int count = 0;
    wideToInt(count, story->getAttribute(u"countScreens"));
    // Example: countScreens 70 uses 64 pages and is logged.
    pageCount_ = std::clamp(count, 0, kMaxPages);
    if (pageCount_ != count)
        logWrite("Comics: %s Comics%d countScreens=%d is outside 0..%d: %d is used\n", kLayout, ComicNumber, count,
                 kMaxPages, pageCount_);
    for (int i = 0; i < pageCount_; ++i) {
        pages_.push_back(wideToNarrow(story->getAttribute(u"pic" + narrowToWide(std::to_string(i)))));
        // Each page's picture is taken here once and released in Unload.
        acquireViewPicture(pages_.back());
    }
    ShowPage();
}

// The last story is closed with End and names the player; the others are paged through with
// Previous and Next, Next on the last page closing them.
void cComics::SetUpButtons() {
    // The first page has no previous one.
    prevButton_->Disable();
    if (ComicNumber == kLastStory) {
        // In the last story, one page shows only End; several show Previous and Next, and Next
        // past the last page closes it.
        const bool onePage = pageCount_ <= 1;
        SetShown(*prevButton_, !onePage);
        if (!onePage) prevButton_->Disable();
        SetShown(*nextButton_, !onePage);
        SetShown(*endButton_, onePage);
        SetShown(*playerNameText_, true);
        std::u16string name;
        if (Services) {
            if (const ProfileRecord* profile = Services->settings.CurrentProfile()) name = profile->name;
        }
        playerNameText_->SetText(name);
        return;
    }
    prevButton_->Show();
    SetShown(*nextButton_, true);
    SetShown(*endButton_, false);
    SetShown(*playerNameText_, false);
}

void cComics::ShowPage() {
    if (pages_.empty()) {
        sheets_->SetPicture("");
        return;
    }
    // Keeps page_ within the loaded pages.
    page_ = std::clamp(page_, 0, static_cast<int>(pages_.size()) - 1);
    sheets_->SetPicture(pages_[static_cast<size_t>(page_)]);
}

void cComics::Next() {
    if (disappearing_) return;
    endPressed_ = false;
    ++page_;
    unattendedTicks_ = 0;
    if (page_ > 0) prevButton_->Enable();
    // Stepping past the last page goes back to it and starts closing by swapping the frame
    // callback.
    if (page_ > pageCount_ - 1) {
        page_ = std::max(pageCount_ - 1, 0);
        disappearing_ = true;
        sheets_->SetFrameCallback([this] { DisappearStep(); });
    }
    ShowPage();
}

void cComics::Prev() {
    if (disappearing_) return;
    endPressed_ = false;
    --page_;
    unattendedTicks_ = 0;
    // Going before the first page stays on page 0 and disables Previous.
    if (page_ <= 0) {
        prevButton_->Disable();
        page_ = 0;
    }
    ShowPage();
}

void cComics::End() {
    if (disappearing_) return;
    // Marks the close as End's, so DisappearStep fades the music.
    endPressed_ = true;
    disappearing_ = true;
    sheets_->SetFrameCallback([this] { DisappearStep(); });
}

void cComics::AppearStep() {
    const double dt = GetInterfaceStep();
    endPressed_ = false;
    if (space_ > 0) space_ = std::max(space_ - dt * spaceSpeed_, 0.0);
    alpha_ = std::min(alpha_ + dt * speedAppear_, 255.0);
    // Once slid in and opaque, the callback only places the widgets each frame.
    if (space_ <= 0 && alpha_ >= 255) sheets_->SetFrameCallback([this] { Place(); });
    Place();
}

void cComics::DisappearStep() {
    const double dt = GetInterfaceStep();
    // Music fades only on a close begun by End.
    if (endPressed_ && Services) Services->sound.fadeMusicStep();
    space_ = std::min(space_ + dt * spaceSpeed_, static_cast<double>(maxSpace_));
    alpha_ = std::max(alpha_ - dt * speedDisappear_, 0.0);
    Place();
    // Closes only when the slide reaches its maximum and the alpha reaches 0.
    if (space_ >= maxSpace_ && alpha_ <= 0) Closed();
}

void cComics::Place() {
    const int offset = static_cast<int>(space_);
    for (cButtonEx2* button : {nextButton_, prevButton_, endButton_}) button->SetSlide(offset);
    panel_->SetSlide(offset);
    sheets_->SetColor(fadeColour(alpha_));
    playerNameText_->SetColor(fadeColour(alpha_));
}

void cComics::Closed() {
    // Ready for the next story to appear.
    sheets_->SetFrameCallback([this] { AppearStep(); });
    disappearing_ = false;
    ParentHidden();
    ParentDeactivated();
    logWrite("Comics: story %d closed\n", ComicNumber);
    ComicNumber = 0;
    Unload();
}

void cComics::Unload() {
    // Releases only when a story was opened; ComicFrames ends at 0 either way.
    if (ComicFrames != 0) {
        for (const std::string& page : pages_) releaseViewPicture(page);
        pages_.clear();
        pageCount_ = 0;
        sheets_->SetPicture("");
        ::ReleaseViewResources(*this);
    }
    ComicFrames = 0;
}

// Without a player the story still plays: each page stands a while, then turns.
void cComics::TurnForThePlayer() {
    if (disappearing_) return;
    // Next and Prev reset this, so a page the player turned gets its full time.
    unattendedTicks_ += GetInterfaceStep();
    if (unattendedTicks_ < kUnattendedPageTicks) return;
    unattendedTicks_ = 0;
    // End is tried first, so the last story closes itself where End shows.
    if (endButton_->isActive())
        End();
    else if (nextButton_->isActive())
        Next();
}
