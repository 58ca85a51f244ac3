/*
 * Runs the career day picker: LoadWidgets reads the layout, builds one numbered plate per day
 * across three pages, then unlocks day 1 and selects it. OpenForPlayer copies a profile's progress
 * and results in; each idle frame shows the hovered or selected day's result line. The appear and
 * disappear steps move alphas, scale and slide toward their bounds through towards, and Closed
 * reads play_ to either start the selected day or reopen the main menu. unlockedCount_ and
 * selectedIndex_ are shared by selection, clicks and page ordering.
 */
#include "menus/career_menu.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/highscore_menu.h"
#include "menus/main_menu.h"
#include "menus/ui_interface.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/button_level.h"
#include "ui/layout.h"
#include "ui/slide_widgets.h"
#include "ui/text.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace {
// Full opacity, the bound that both fades move to and from.
constexpr double kOpaque = 255;
// The last day of the career: from there the saved day is offered instead.
constexpr int kLastDay = kCareerDays - 1;

// Depths of the pages and tabs by the selected day's world (larger is nearer).
constexpr double kPageDepth[3][3] = {{10, 6, 2}, {6, 10, 2}, {2, 6, 10}};
// Each tab sits one step above its page, so the selected world's page and tab come to the front
// together.
constexpr double kTabDepth[3][3] = {{11, 7, 3}, {7, 11, 3}, {3, 7, 11}};

// value moved toward the bound by dt x speed; a speed that cannot move it gets there at once.
double towards(double value, double dt, double speed, double bound) {
    // A speed of zero or less gives an infinite step, so the value lands on the bound at once.
    // Example: value 0, dt 0.5, speed 4, bound 255 gives step 2 and returns 2; a value above the
    // bound moves down instead.
    const double step = speed > 0 ? dt * speed : std::numeric_limits<double>::infinity();
    return value <= bound ? std::min(value + step, bound) : std::max(value - step, bound);
}
}  // namespace

cCareerMenu::cCareerMenu(cUInterface& menus)
    : cMenuBase(menus, "career menu", false, false, true), startPanel_(new cPicture2(this)) {
    for (int p = 0; p < kPages; ++p) pages_[p] = new cPicture(this);
    for (int p = 0; p < kPages; ++p) tabs_[p] = new cPicture(this);
    // The first world has no locked tab, so every use of lockedTabs_ checks for null or starts at
    // world 1.
    lockedTabs_[0] = nullptr;
    for (int p = 1; p < kPages; ++p) lockedTabs_[p] = new cPicture(this);
    start_ = new cButtonEx2(this);
    back_ = new cButtonEx2(this);
    dayResult_ = new cText2D2(this);
    StandardButton(*start_);
    StandardButton(*back_);
    start_->SetOnClick([this] { Play(); });
    back_->SetOnClick([this] { Back(); });
    SetCarrier(startPanel_);
    RegisterInstance(this);
}

void cCareerMenu::LoadWidgets(const cXmlNode& root) {
    layoutDouble(root, u"ButtonSpeedAppear", buttonSpeedAppear_);
    layoutDouble(root, u"ButtonSpeedDisappear", buttonSpeedDisappear_);
    layoutInt(root, u"Panel_NumButton", buttonsPerPage_);
    layoutInt(root, u"Panel_ButtonInLine", buttonsPerRow_);
    layoutInt(root, u"Panel_SpaceX", spaceX_);
    layoutInt(root, u"Panel_SpaceY", spaceY_);
    // Keeps every day id below kCareerDays, so it can index results_; buttonsPerRow_ must stay at
    // least 1 because MakeLevelButtons divides by it.
    buttonsPerPage_ = std::clamp(buttonsPerPage_, 1, kCareerDays / kPages);
    buttonsPerRow_ = std::max(buttonsPerRow_, 1);
    LoadChild(root, "StartPanel", *startPanel_);
    for (int p = 0; p < kPages; ++p) {
        LoadChild(root, ("Panel" + std::to_string(p + 1)).c_str(), *pages_[p]);
        LoadChild(root, ("Stage" + std::to_string(p + 1)).c_str(), *tabs_[p]);
        if (lockedTabs_[p]) LoadChild(root, ("Stage" + std::to_string(p + 1) + "Dis").c_str(), *lockedTabs_[p]);
    }
    LoadChild(root, "StartButton", *start_);
    LoadChild(root, "BackButton", *back_);
    // The result texts are read only when the text widget loaded; otherwise they stay empty.
    if (LoadChild(root, "Text_DayResult", *dayResult_)) {
        const cXmlNode* element = layoutChild(root, "Text_DayResult", Name());
        resultPrefix_ = dayResult_->GetText();
        bestText_ = element->getAttribute(u"textBest");
        passedText_ = element->getAttribute(u"textPassed");
        expertText_ = element->getAttribute(u"textExpert");
        notPassedText_ = element->getAttribute(u"textNotPassed");
        notPlayedText_ = element->getAttribute(u"textNotPlayed");
    }
    // The plates must exist first: SetUnlocked ignores a count above ButtonCount, and
    // SetSelected(0) also brings world 0's page to the front.
    MakeLevelButtons(root);
    SetUnlocked(1);
    SetSelected(0);
}

// Every page holds its share of the days in rows, placed from the template plate's offset.
void cCareerMenu::MakeLevelButtons(const cXmlNode& root) {
    const cXmlNode* element = layoutChild(root, "LevelButton", Name());
    // Without a LevelButton template nothing is built, and a second load does not build the plates
    // twice.
    if (!element || !levelButtons_.empty()) return;
    const cXmlNode* passed = optionalLayoutChild(root, "PassedMark");
    const cXmlNode* expert = optionalLayoutChild(root, "ExpertMark");
    for (int p = 0; p < kPages; ++p) {
        for (int i = 0; i < buttonsPerPage_; ++i) {
            auto* button = new cButtonLevel(this);
            button->LoadLayout(*element);
            // Example: 20 per page, page 1, i 3 gives day 23, labelled "24".
            const int day = p * buttonsPerPage_ + i;
            button->SetId(day);
            // Example: 5 per row, spaceX 48, spaceY 60, i 7 gives column 2, row 1, an offset of
            // (96, 60) from the page.
            const int dx = pages_[p]->GetX() + (i % buttonsPerRow_) * spaceX_;
            const int dy = pages_[p]->GetY() + (i / buttonsPerRow_) * spaceY_;
            // The button, its number and its frame each keep their template position and are
            // shifted by the same offset.
            for (iControl* part : {static_cast<iControl*>(button), static_cast<iControl*>(&button->Number()),
                                   static_cast<iControl*>(&button->Frame())})
                part->SetPosition(part->GetX() + dx, part->GetY() + dy);
            // A passed and an expert mark are pushed per plate, so a mark's index equals its
            // button's index; a missing mark layout still leaves the mark shifted and hidden.
            for (auto [mark, layout, marks] :
                 {std::tuple{new cPicture(this), passed, &passedMarks_}, {new cPicture(this), expert, &expertMarks_}}) {
                if (layout) mark->LoadLayout(*layout);
                mark->SetPosition(mark->GetX() + dx, mark->GetY() + dy);
                ShowPicture(*mark, false);
                marks->push_back(mark);
            }
            button->Number().SetText(narrowToWide(std::to_string(day + 1)));
            // The handler captures no button: LevelClicked reads the clicked id from cButtonLevel.
            button->SetOnClick([this] { LevelClicked(); });
            StandardButton(*button);
            levelButtons_.push_back(button);
        }
    }
}

void cCareerMenu::OpenForPlayer(const ProfileRecord* profile) {
    // Without a profile only day 1 is unlocked. Example: reachedDay 4 unlocks 5 days and selects
    // index 4.
    const int reached = profile ? std::clamp(int(profile->reachedDay), 0, kLastDay) : 0;
    SetUnlocked(reached + 1);
    int selected = reached;
    // Once the last day is reached, the saved day is selected instead of the reached one.
    if (profile && reached >= kLastDay) selected = std::clamp(int(profile->savedDay), 0, kLastDay);
    SetSelected(selected);
    for (int day = 0; day < kCareerDays; ++day) results_[day] = profile ? profile->days[day] : DayResult{};
    ShowResults();
    // Closing returns to the main menu unless Play sets this again.
    play_ = false;
    Open();
}

// Each played day's plate wears its best medal: the gold one for the expert goal, else the tick
// of a passed day.
void cCareerMenu::ShowResults() {
    for (size_t i = 0; i < passedMarks_.size(); ++i) {
        // A plate beyond results_ shows no mark.
        const int medal = i < std::size(results_) ? results_[i].medal : kDayNotPassed;
        ShowPicture(*passedMarks_[i], medal == kDayPassed);
        ShowPicture(*expertMarks_[i], medal == kDayExpert);
    }
    // Forces ShowResultOf to rebuild the line even for the same day.
    shownResultDay_ = -1;
    ShowResultOf(selectedIndex_);
}

void cCareerMenu::IdleStep(double) {
    const int hovered = HoveredDay();
    // Runs every idle frame; ShowResultOf skips the rebuild while the day is unchanged.
    ShowResultOf(hovered >= 0 ? hovered : selectedIndex_);
}

int cCareerMenu::HoveredDay() const {
    const ScreenPoint mouse = GetMousePosition();
    for (int i = 0; i < ButtonCount(); ++i) {
        const cButtonLevel& button = *levelButtons_[size_t(i)];
        // Disabled plates, the still-locked days, are never reported as hovered.
        if (button.isActive() && button.Contains(mouse)) return i;
    }
    return -1;
}

// "Day 5: best score 1530, passed"; a day without a finished result says so.
void cCareerMenu::ShowResultOf(int day) {
    if (day == shownResultDay_ || day < 0 || day >= kCareerDays) return;
    shownResultDay_ = day;
    const DayResult& result = results_[day];
    std::u16string text = resultPrefix_ + u" " + narrowToWide(std::to_string(day + 1)) + u": ";
    // A day counts as unplayed only with no medal and a best score of 0; a failed attempt with
    // points shows its score and the not-passed text.
    if (result.medal == kDayNotPassed && result.bestScore == 0) {
        text += notPlayedText_;
    } else {
        text += bestText_ + u" " + narrowToWide(std::to_string(result.bestScore)) + u", ";
        text += result.medal == kDayExpert ? expertText_ : result.medal == kDayPassed ? passedText_ : notPassedText_;
    }
    dayResult_->SetText(text);
}

void cCareerMenu::ShowPicture(cPicture& picture, bool shown) {
    if (shown) {
        picture.Show();
        picture.Enable();
    } else {
        picture.Hide();
        picture.Disable();
    }
}

void cCareerMenu::SetUnlocked(int count) {
    // An out-of-range count is ignored and the previous unlock state kept.
    if (count < 1 || count > ButtonCount()) return;
    unlockedCount_ = count;
    for (int i = 0; i < ButtonCount(); ++i) {
        if (i < count)
            levelButtons_[size_t(i)]->Enable();
        else
            levelButtons_[size_t(i)]->Disable();
    }
    // A world opens as soon as any of its days is unlocked. Example: 20 per page, count 20 gives
    // 1, 21 gives 2, 41 gives 3.
    const int worldsOpen = count <= buttonsPerPage_ ? 1 : count <= 2 * buttonsPerPage_ ? 2 : 3;
    for (int p = 1; p < kPages; ++p) {
        ShowPicture(*tabs_[p], p < worldsOpen);
        ShowPicture(*lockedTabs_[p], p >= worldsOpen);
    }
}

// Only an unlocked day can be chosen.
void cCareerMenu::SetSelected(int index) {
    // A locked day cannot be selected, and the selection stays unchanged.
    if (index < 0 || index >= unlockedCount_ || index >= ButtonCount()) return;
    // Clears any other marked plate so only one shows selected.
    for (cButtonLevel* button : levelButtons_)
        if (button->IsSelected()) button->SetSelected(false);
    levelButtons_[size_t(index)]->SetSelected(true);
    selectedIndex_ = index;
    ArrangePages();
}

void cCareerMenu::LevelClicked() {
    // cButtonLevel has already marked the clicked plate; the others are cleared, and the id is
    // taken only if that day is unlocked.
    const int id = cButtonLevel::SelectedLevelId();
    for (cButtonLevel* button : levelButtons_)
        if (button->GetId() != id && button->IsSelected()) button->SetSelected(false);
    if (id >= 0 && id < unlockedCount_) selectedIndex_ = id;
    ArrangePages();
}

void cCareerMenu::ArrangePages() {
    // Example: 20 per page, selected day 23 gives world 1, whose depth row puts page 1 at 10, in
    // front.
    const int world = std::clamp(selectedIndex_ / buttonsPerPage_, 0, kPages - 1);
    for (int p = 0; p < kPages; ++p) {
        pages_[p]->SetDepth(kPageDepth[world][p]);
        tabs_[p]->SetDepth(kTabDepth[world][p]);
        if (lockedTabs_[p]) lockedTabs_[p]->SetDepth(kTabDepth[world][p]);
    }
}

void cCareerMenu::ResetLook() {
    // Unlike ResetAppearance, leaves the scale and slide as they are.
    panelAlpha_ = buttonAlpha_ = 0;
    ApplyLook();
}

void cCareerMenu::ResetAppearance() {
    const PanelAnimationSettings& s = animation_.Settings();
    panelAlpha_ = buttonAlpha_ = 0;
    currentScale_ = s.maxScale;
    space_ = s.maxSpace;
    ApplyLook();
}

// The pages and tabs take panelAlpha, the plates buttonAlpha; all zoom; the start panel and the
// two buttons slide.
void cCareerMenu::ApplyLook() {
    const uint32_t pageColour = fadeColour(panelAlpha_), buttonColour = fadeColour(buttonAlpha_);
    auto look = [&](cControl& control, uint32_t colour) {
        control.SetColor(colour);
        control.SetScaleX(currentScale_);
        control.SetScaleY(currentScale_);
    };
    for (int p = 0; p < kPages; ++p) {
        look(*pages_[p], pageColour);
        look(*tabs_[p], pageColour);
        if (lockedTabs_[p]) look(*lockedTabs_[p], pageColour);
    }
    for (cButtonLevel* button : levelButtons_) look(*button, buttonColour);
    for (auto* marks : {&passedMarks_, &expertMarks_})
        for (cPicture* mark : *marks) look(*mark, buttonColour);
    look(*dayResult_, buttonColour);
    // The slide offset is truncated to whole pixels.
    const int offset = static_cast<int>(space_);
    startPanel_->SetSlide(offset);
    start_->SetSlide(offset);
    back_->SetSlide(offset);
}

bool cCareerMenu::AppearStep(double dt) {
    const PanelAnimationSettings& s = animation_.Settings();
    // While the pages are fully transparent the scale restarts from its maximum, so every
    // appearance zooms in from the same size.
    if (panelAlpha_ == 0) currentScale_ = s.maxScale;
    currentScale_ = towards(currentScale_, dt, s.scaleSpeedAppear, 1.0);
    panelAlpha_ = towards(panelAlpha_, dt, s.speedAppear, kOpaque);
    // The plates begin fading in only once the pages are fully opaque.
    if (panelAlpha_ >= kOpaque) buttonAlpha_ = towards(buttonAlpha_, dt, buttonSpeedAppear_, kOpaque);
    space_ = towards(space_, dt, s.spaceSpeed, 0.0);
    ApplyLook();
    // Finished when the plates are opaque and the slide is back at 0; the scale is not part of the
    // test.
    return buttonAlpha_ >= kOpaque && space_ <= 0;
}

bool cCareerMenu::DisappearStep(double dt) {
    const PanelAnimationSettings& s = animation_.Settings();
    currentScale_ = towards(currentScale_, dt, s.scaleSpeedDisappear, s.maxScale);
    buttonAlpha_ = towards(buttonAlpha_, dt, buttonSpeedDisappear_, 0.0);
    // Reverse order: the plates fade out first, then the pages.
    if (buttonAlpha_ <= 0) panelAlpha_ = towards(panelAlpha_, dt, s.speedDisappear, 0.0);
    space_ = towards(space_, dt, s.spaceSpeed, s.maxSpace);
    ApplyLook();
    // Music fades only when leaving to play a day.
    if (play_)
        if (cSound* sound = cSound::Instance()) sound->fadeMusicStep();
    return panelAlpha_ <= 0 && space_ >= s.maxSpace;
}

void cCareerMenu::Play() {
    // Play waits for the idle phase, while Back needs only not leaving.
    if (Leaving() || CurrentPhase() != Phase::Idle) return;
    play_ = true;
    // The fade is prepared before Leave, so the fadeMusicStep calls in DisappearStep follow it.
    if (cSound* sound = cSound::Instance()) sound->initMusicFade();
    Leave();
}

void cCareerMenu::Back() {
    if (Leaving()) return;
    play_ = false;
    Leave();
    playSwitchScreen();
}

void cCareerMenu::Closed() {
    if (!play_) {
        menus_.MainMenu().Open();
        return;
    }
    // The chained assignment zeroes the current profile's saved-day flag, score and stars before
    // the day starts.
    if (cSettings* settings = menus_.Settings())
        if (ProfileRecord* profile = settings->CurrentProfile())
            profile->hasSavedDay = profile->savedScore = profile->savedStars = 0;
    GameStart start;
    start.careerDay = selectedIndex_;
    menus_.StartGame(start, GameStartRoute::ThroughFade);
}
