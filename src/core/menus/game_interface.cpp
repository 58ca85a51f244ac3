/*
 * In-game status bar and owner of the pause, start, level-end, upgrade and hint panels. LoadLayout
 * reads the bar's layout and then each panel's file. LoadStatusBar records base Y positions that
 * PlaceWidgets offsets by the scene fade, so the bar slides out as the room fades. Refresh runs as
 * the first status picture's frame callback and pulls shared counters (Score, Goal, Stars,
 * LevelClock, SceneFade) into texts, timer frame and stars, redrawing only on change through shown
 * flags that the reset methods clear. Pause and upgrade requests pass guards so only one panel
 * holds the game, and LeaveForMenus and HideForComic hide the view.
 */
#include "menus/game_interface.h"

#include "base/app_state.h"
#include "game/day/game_loop.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "menus/esc_panel.h"
#include "menus/goal_bar.h"
#include "menus/hint_panel.h"
#include "menus/level_end_panel.h"
#include "menus/start_panel.h"
#include "menus/upgrade_panel.h"
#include "resources/xml.h"
#include "ui/anim_picture.h"
#include "ui/button.h"
#include "ui/button_ex.h"
#include "ui/cursor.h"
#include "ui/layout.h"
#include "ui/panel_animation.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr const char* kLayoutFile = "data/config/gameinterface.xml";
constexpr const char* kOwner = "In-game interface";
// Game steps each half of an upgrade-button blink lasts before its picture flips.
constexpr double kBlinkPhase = 10;

// Formats a money amount, e.g. 1500 becomes u"$1500".
std::u16string money(int value) { return narrowToWide("$" + std::to_string(value)); }
}  // namespace

cGameInterface::cGameInterface() : cView(nullptr) {
    escPanel_ = new cEscPanel(*this, this);
    startPanel_ = new cStartPanel(*this, this);
    levelEndPanel_ = new cLCPanel(*this, this);
    upgradePanel_ = new cUPanel(*this, this);
    hintPanel_ = new cHintPanel(this);
    statusPanel1_ = new cPicture(this);
    statusPanel2_ = new cPicture(this);
    normalGoal_ = new cPicture(this);
    expertGoal_ = new cPicture(this);
    timer_ = new cAnimPicture(this);
    scoreText_ = new cText2D(this);
    goalText_ = new cText2D(this);
    dayText_ = new cText2D(this);
    dayLabel_ = new cText2D(this);
    for (int i = 0; i < kMaxStars; ++i) {
        stars_[i] = new cPicture(this);
        emptyStars_[i] = new cPicture(this);
        starCircles_[i] = new cPicture(this);
        // All star pictures start hidden; the layout later shows the filled and empty ones below
        // starCount_.
        for (cPicture* p : {stars_[i], emptyStars_[i], starCircles_[i]}) p->Hide();
        // Star circles pulse while shown and reset when hidden; the upgrade circle below uses the
        // shared, slowing growth instead.
        starCircles_[i]->SetOnShow(CirclePulse(false));
        starCircles_[i]->SetOnHide(CircleReset(false));
    }
    goalBar_ = new cGoalBar(this);
    pauseButton_ = new cButtonEx(this);
    upgradeButton_ = new cButton(this);
    upgradeCircle_ = new cPicture(this);

    // Frame speed 0 stops the timer animating on its own; RefreshClock sets its frame from the
    // clock.
    timer_->SetFrameSpeed(0);
    for (iView* v : {static_cast<iView*>(timer_), static_cast<iView*>(upgradeButton_)}) {
        v->Hide();
        v->Disable();
    }
    upgradeCircle_->SetOnShow(CirclePulse(true));
    upgradeCircle_->SetOnHide(CircleReset(true));
    upgradeCircle_->Hide();
    expertGoal_->Hide();
    // The bar refreshes only through this picture's frame callback, so only while statusPanel1_
    // gets frames.
    statusPanel1_->SetFrameCallback([this] { Refresh(); });
    attachButtonSounds(*pauseButton_);
    attachButtonSounds(*upgradeButton_);
    pauseButton_->SetOnClick([this] { TogglePause(); });
    upgradeButton_->SetOnClick([this] { OpenUpgrades(); });
    // Blink is driven by the upgrade button's own frames.
    upgradeButton_->SetFrameCallback([this] { Blink(); });
    RegisterInstance(this);
}

cGameInterface::~cGameInterface() = default;

void cGameInterface::LoadLayout() {
    // A missing file or root skips the status bar, but the panels below still load.
    if (std::unique_ptr<cXmlNode> document = loadLayoutDocument(kLayoutFile))
        if (const cXmlNode* root = rootElement(*document)) LoadStatusBar(*root);
    escPanel_->LoadFromFile("data/config/panel_esc.xml");
    startPanel_->LoadFromFile("data/config/panel_start.xml");
    levelEndPanel_->LoadFromFile("data/config/panel_levelcompleted.xml");
    upgradePanel_->LoadFromFile("data/config/panel_upgrade.xml");
    hintPanel_->LoadHints();
}

void cGameInterface::LoadStatusBar(const cXmlNode& root) {
    if (const cXmlNode* panel = layoutChild(root, "StatusPanel", kOwner)) {
        loadWidget(*statusPanel1_, *panel, "StatusPanel1", kOwner);
        loadWidget(*statusPanel2_, *panel, "StatusPanel2", kOwner);
    }
    loadWidget(*normalGoal_, root, "NormalGoal", kOwner);
    loadWidget(*expertGoal_, root, "ExpertGoal", kOwner);
    loadWidget(*timer_, root, "Timer", kOwner);
    // Set again after loading so the layout cannot make the timer run or loop by itself.
    timer_->SetFrameSpeed(0);
    timer_->SetLooping(false);
    if (const cXmlNode* score = layoutChild(root, "Score", kOwner)) {
        loadWidget(*scoreText_, *score, "ScoreText", kOwner);
        loadWidget(*goalText_, *score, "GoalText", kOwner);
    }
    loadWidget(*dayText_, root, "LevelNumText", kOwner);
    if (const cXmlNode* label = optionalLayoutChild(root, "LevelNumLabel")) {
        dayLabel_->LoadLayout(*label);
        // The endless word defaults to the day word unless the label has wstrTextEndless.
        dayWord_ = stageWord_ = dayLabel_->GetText();
        layoutText(*label, u"wstrTextEndless", stageWord_);
    }
    loadWidget(*pauseButton_, root, "ButtonPause", kOwner);
    if (const cXmlNode* upgrade = layoutChild(root, "ButtonUpgrade", kOwner)) {
        upgradeButton_->LoadLayout(*upgrade);
        // timeBlink_ is kept in ticks and the layout gives seconds, so the current value goes out
        // as seconds and comes back as ticks. A missing attribute leaves it unchanged, and 2.5
        // seconds becomes 2.5 * kTicksPerSecond ticks.
        double seconds = timeBlink_ / kTicksPerSecond;
        layoutDouble(*upgrade, u"timeBlink", seconds);
        timeBlink_ = seconds * kTicksPerSecond;
        layoutInt(*upgrade, u"countBlink", countBlink_);
    }
    loadWidget(*upgradeCircle_, root, "UpgradeCircle", kOwner);
    if (const cXmlNode* star = layoutChild(root, "Star", kOwner)) {
        int between = 0, count = 0;
        layoutInt(*star, u"size_between", between);
        layoutInt(*star, u"max_count", count);
        starCount_ = std::clamp(count, 0, kMaxStars);
        const cXmlNode* empty = layoutChild(root, "EmptyStar", kOwner);
        const cXmlNode* circle = layoutChild(root, "StarCircle", kOwner);
        const std::pair<cPicture**, const cXmlNode*> kinds[] = {
            {stars_, star}, {emptyStars_, empty}, {starCircles_, circle}};
        // A kind whose element is missing is skipped. Each loaded picture moves i * between to the
        // right of its layout X.
        for (const auto& [pictures, element] : kinds)
            for (int i = 0; i < starCount_ && element; ++i) {
                pictures[i]->LoadLayout(*element);
                pictures[i]->SetPosition(pictures[i]->GetX() + i * between, pictures[i]->GetY());
            }
        // Filled and empty stars both show until RefreshStars, seeing Stars differ from
        // shownStars_, hides one of each pair.
        for (int i = 0; i < starCount_; ++i) {
            stars_[i]->Show();
            emptyStars_[i]->Show();
        }
    }
    if (const cXmlNode* bar = layoutChild(root, "Goal_Bar", kOwner)) goalBar_->LoadLayout(*bar);

    // The index order matters: PlaceWidgets uses the same indices, moves index 1 (statusPanel2_)
    // down instead of up, and reuses index 4 (the timer's Y) for the upgrade button and circle.
    const cControl* based[9] = {statusPanel1_, statusPanel2_, normalGoal_, expertGoal_, timer_,
                                scoreText_,    goalText_,     dayText_,    dayLabel_};
    for (int i = 0; i < 9; ++i) baseY_[i] = based[i]->GetY();
    // All stars share the first star's Y.
    starBaseY_ = stars_[0]->GetY();
    pauseBaseY_ = pauseButton_->Caption().GetY();
    pauseButton_->LayOut();
    slideUp_ = slideDown_ = 0;
}

void cGameInterface::SetUnattended(bool unattended) { startPanel_->SetPressesPlay(unattended); }

// ---- The status bar ---------------------------------------------------------------------------

void cGameInterface::Refresh() {
    // The bar slides by 255 - SceneFade, e.g. SceneFade 200 moves the top widgets 55 up and the
    // bottom ones 55 down, and 255 leaves them in place. Pulse circles are hidden during any fade.
    slideUp_ = slideDown_ = 255 - SceneFade;
    if (SceneFade != 255) {
        for (int i = 0; i < starCount_; ++i) starCircles_[i]->Hide();
        upgradeCircle_->Hide();
        PlaceWidgets(slideUp_, slideDown_);
        // After a fade the widgets are placed at rest once, then left alone until the next fade.
        restPlaced_ = false;
    } else if (!restPlaced_) {
        PlaceWidgets(0, 0);
        restPlaced_ = true;
    }
    RefreshClock();
    RefreshTexts();
    RefreshStars();
}

void cGameInterface::PlaceWidgets(double up, double down) {
    // Offsets are truncated to whole pixels.
    const int u = static_cast<int>(std::trunc(up)), d = static_cast<int>(std::trunc(down));
    // The nullptr at index 1 skips statusPanel2_, which moves down separately below.
    cControl* top[] = {statusPanel1_, nullptr,   normalGoal_, expertGoal_, timer_,
                       scoreText_,    goalText_, dayText_,    dayLabel_};
    for (int i = 0; i < 9; ++i)
        if (top[i]) top[i]->SetPosition(top[i]->GetX(), baseY_[i] - u);
    statusPanel2_->SetPosition(statusPanel2_->GetX(), baseY_[1] + d);
    upgradeButton_->SetPosition(upgradeButton_->GetX(), baseY_[4] - u);
    upgradeCircle_->SetPosition(upgradeCircle_->GetX(), baseY_[4] - u);
    goalBar_->SetSlide(u);
    for (int i = 0; i < starCount_; ++i) {
        stars_[i]->SetPosition(stars_[i]->GetX(), starBaseY_ + d);
        emptyStars_[i]->SetPosition(emptyStars_[i]->GetX(), starBaseY_ + d);
        starCircles_[i]->SetPosition(starCircles_[i]->GetX(), starBaseY_ + d);
    }
    pauseButton_->Caption().SetPosition(pauseButton_->Caption().GetX(), pauseBaseY_ + d);
    pauseButton_->LayOut();
}

void cGameInterface::RefreshClock() {
    const double total = LevelDuration, left = LevelClock;
    double frame = 0;
    // The frame grows with elapsed time. With 60 frames, total 120 and 30 left, the frame is 60 *
    // 90 / 120 = 45. An unset total or untouched clock gives frame 0, and an empty clock's 60 is
    // clamped to the last frame, 59.
    if (total > 0 && total != left) frame = timer_->GetFrameCount() * (total - left) / total;
    timer_->SetFrame(std::clamp(frame, 0.0, std::max(0.0, timer_->GetFrameCount() - 1.0)));
}

int cGameInterface::DayNumber() const {
    // The endless day is the step counter plus 1. The career day is 1-based and counts whole
    // worlds before it, e.g. level 4 in world 2 gives 5 + 2 * kDaysPerWorld, and a negative world
    // counts as 0.
    if (PlayMode == 1) return 1 + stepCounter_;
    return LevelIndex + 1 + std::max(0, WorldIndex) * kDaysPerWorld;
}

void cGameInterface::RefreshTexts() {
    // The goal text is written once per reset, not every frame.
    if (!goalShown_) {
        goalText_->SetText(money(Goal));
        goalShown_ = true;
        normalGoal_->Show();
        expertGoal_->Hide();
    }
    if (Score != shownScore_) {
        scoreText_->SetText(money(Score));
        shownScore_ = Score;
        // Dropping below the goal clears both flags, so the next refresh shows the normal goal
        // again.
        if (Score < Goal) goalShown_ = expertShown_ = false;
    }
    // The expert goal replaces the normal one only outside endless mode.
    if (!expertShown_ && Score >= Goal && !endless_) {
        goalText_->SetText(money(ExpertGoal));
        expertShown_ = true;
        normalGoal_->Hide();
        expertGoal_->Show();
    }
    if (!dayShown_) {
        dayText_->SetText(narrowToWide(std::to_string(DayNumber())));
        dayShown_ = true;
    }
}

void cGameInterface::RefreshStars() {
    // Stars are redrawn only when the count changes.
    if (Stars == shownStars_) return;
    for (int j = 0; j < starCount_; ++j) {
        if (j < Stars) {
            stars_[j]->Show();
            emptyStars_[j]->Hide();
            continue;
        }
        // The circle marks the star just lost; two lost at once mark the first of them.
        if (endless_ && stars_[j]->IsVisible()) starCircles_[std::clamp(Stars, 0, starCount_ - 1)]->Show();
        stars_[j]->Hide();
        emptyStars_[j]->Show();
    }
    shownStars_ = Stars;
}

// ---- Blinks and pulses ---------------------------------------------------------------------------

void cGameInterface::Blink() {
    // Waits timeBlink_ ticks, carrying the remainder over, then flips between the normal and
    // disabled pictures every kBlinkPhase steps. One blink counts each time the picture returns to
    // normal, and after countBlink_ blinks the normal picture is restored and the cycle starts
    // again.
    const double step = upgradeButton_->GetGameStep();
    if (!blinking_) {
        blinkWait_ += step;
        if (blinkWait_ >= timeBlink_) {
            blinkWait_ -= timeBlink_;
            blinking_ = true;
        }
        return;
    }
    if (blinkCount_ < countBlink_) {
        blinkPhase_ += step;
        if (blinkPhase_ < kBlinkPhase) return;
        blinkPhase_ = 0;
        const std::string& normal = upgradeButton_->GetLookPicture(Normal);
        const std::string& dimmed = upgradeButton_->GetLookPicture(Disabled);
        if (upgradeButton_->GetPicture() == normal) {
            upgradeButton_->SetPicture(dimmed);
        } else if (upgradeButton_->GetPicture() == dimmed) {
            upgradeButton_->SetPicture(normal);
            ++blinkCount_;
        }
        return;
    }
    upgradeButton_->SetPicture(upgradeButton_->GetLookPicture(Normal));
    blinkCount_ = 0;
    blinkPhase_ = 0;
    blinking_ = false;
}

UiCallback cGameInterface::CirclePulse(bool upgradeCircle) {
    return [this, upgradeCircle](cControl& circle) {
        const double step = circle.GetGameStep();
        double alpha = circle.GetAlpha();
        // A circle that grew past full size and faded out hides itself and returns true.
        if (circle.GetScaleX() > 1 && alpha == 0) {
            circle.Hide();
            return true;
        }
        // The upgrade circle's growth drops by step * 0.0001 each step, so its pulse slows until a
        // reset restores 0.015.
        if (upgradeCircle) circleGrowth_ -= step * 0.0001;
        double growth;
        // Below full size the circle fades in quickly (30 per step) and grows; past it, it fades
        // out slowly (4 per step). Star circles grow at fixed rates, 0.015 then 0.01.
        if (circle.GetScaleX() < 1) {
            if (alpha != 255) alpha = std::min(255.0, alpha + step * 30);
            growth = upgradeCircle ? circleGrowth_ : 0.015;
        } else {
            alpha = std::max(0.0, alpha - step * 4);
            growth = upgradeCircle ? circleGrowth_ : 0.01;
        }
        circle.SetColor(fadeColour(alpha));
        circle.SetScaleX(circle.GetScaleX() + step * growth);
        circle.SetScaleY(circle.GetScaleY() + step * growth);
        return false;
    };
}

UiCallback cGameInterface::CircleReset(bool upgradeCircle) {
    return [this, upgradeCircle](cControl& circle) {
        // The scale goes back to 0.5 and the colour is reset, so the next show starts small again.
        circle.SetColor(0x00FFFFFF);
        circle.SetScaleX(0.5);
        circle.SetScaleY(0.5);
        if (upgradeCircle) circleGrowth_ = 0.015;
        return true;
    };
}

// ---- Pause, upgrades and the panels ------------------------------------------------------------

void cGameInterface::OnKey(int code) {
    // Only code 1 does anything here: it toggles the pause.
    if (code == 1) TogglePause();
}

// A restart fades the room out before the day is built again: a pause then would stop the game
// half dark, so it waits for the new day.
bool cGameInterface::AnyPanelBlocksPause() const {
    // A disappearing pause panel also blocks, so a toggle during its fade cannot reopen it.
    return RestartRequest || startPanel_->IsOpen() || levelEndPanel_->IsOpen() || upgradePanel_->IsOpen() ||
           escPanel_->Disappearing();
}

void cGameInterface::TogglePause() {
    if (AnyPanelBlocksPause()) return;
    // A second toggle while paused resumes rather than reopening.
    if (escPanel_->IsOpen()) {
        escPanel_->Resume();
        return;
    }
    escPanel_->Open();
    // The upgrade button stays disabled while paused; EnableUpgradeButtonAfterPause restores it.
    upgradeButton_->Disable();
}

void cGameInterface::OpenEscapePanel() {
    if (!EscapePanelDisplayed()) TogglePause();
}

bool cGameInterface::EscapePanelDisplayed() const { return escPanel_->IsOpen(); }

bool cGameInterface::UpgradePanelDisplayed() const { return upgradePanel_->IsOpen(); }

void cGameInterface::OpenUpgrades() {
    // Upgrades never open over another panel. Opening them stops any blink and puts back the
    // normal picture.
    if (startPanel_->IsOpen() || levelEndPanel_->IsOpen() || upgradePanel_->IsOpen() || escPanel_->IsOpen()) return;
    blinking_ = false;
    blinkCount_ = 0;
    blinkWait_ = blinkPhase_ = 0;
    upgradeButton_->SetPicture(upgradeButton_->GetLookPicture(Normal));
    upgradePanel_->PrepareOffers();
    upgradePanel_->Open();
    upgradeButton_->Disable();
}

// The button is there only in the endless mode and only while a point is left to spend.
void cGameInterface::GrantUpgradePoint() {
    // If the panel refuses the point, nothing changes.
    if (!upgradePanel_->GrantPoint()) return;
    blinking_ = true;
    // The button is enabled now only if no pause or upgrade panel is open; otherwise the end of
    // the pause does it.
    if (!escPanel_->IsOpen() && !upgradePanel_->IsOpen()) upgradeButton_->Enable();
    upgradeCircle_->Show();
}

void cGameInterface::UpgradePanelClosed(bool reopen) {
    // Update reopens the upgrades on a later frame, once the panel is closed, when reopen is set.
    reopenUpgrades_ = reopen;
    if (!reopen) EnableUpgradeButtonAfterPause();
}

void cGameInterface::ResetUpgradePanel() {
    upgradePanel_->ResetUpgrades();
    reopenUpgrades_ = false;
    blinking_ = false;
    blinkCount_ = 0;
    blinkWait_ = blinkPhase_ = 0;
    upgradeButton_->Disable();
    upgradeCircle_->Hide();
}

void cGameInterface::ResetHintPanel() { hintPanel_->Reset(); }
void cGameInterface::HideHint() { hintPanel_->HideHint(); }
void cGameInterface::ShowHint(int tutorial, int hint) { hintPanel_->ShowHint(tutorial, hint); }
bool cGameInterface::HintDisplayed() const { return hintPanel_->IsVisible(); }
void cGameInterface::LoadHintTextures(int tutorial) { hintPanel_->AcquireHintResources(tutorial); }
void cGameInterface::ReleaseHintTextures() { hintPanel_->ReleaseHintResources(); }

void cGameInterface::EnablePauseButton(bool enabled) { enabled ? pauseButton_->Enable() : pauseButton_->Disable(); }

void cGameInterface::EnableUpgradeButtonAfterPause() {
    // Enabled only in endless mode with a point left.
    if (endless_ && upgradePanel_->Points() > 0)
        upgradeButton_->Enable();
    else
        upgradeButton_->Disable();
}

void cGameInterface::SetUpForMode(bool endless) {
    endless_ = endless;
    dayLabel_->SetText(endless ? stageWord_ : dayWord_);
    upgradeButton_->Disable();
    // The upgrade button shows only in endless mode, and the timer only in career mode.
    endless ? upgradeButton_->Show() : upgradeButton_->Hide();
    endless ? timer_->Hide() : timer_->Show();
    endless ? timer_->Disable() : timer_->Enable();
}

bool cGameInterface::StartPanelDisplayed() const { return startPanel_->IsOpen(); }
void cGameInterface::PrepareStartPanel() { startPanel_->Prepare(); }

void cGameInterface::OpenStartPanel() {
    startPanel_->Reset();
    startPanel_->Open();
}

void cGameInterface::CloseStartPanel() { startPanel_->Close(); }
void cGameInterface::SetStartGoalTexts(int goal, int expertGoal) { startPanel_->SetGoalTexts(goal, expertGoal); }

// The next refresh rewrites the goal and day texts.
void cGameInterface::ResetGoalMarkers() { goalShown_ = expertShown_ = dayShown_ = false; }

void cGameInterface::ResetCounters() {
    stepCounter_ = 0;
    dayShown_ = false;
}

void cGameInterface::IncrementStepCounter() {
    // The endless day number changed, so the day text is redrawn.
    ++stepCounter_;
    dayShown_ = false;
}

void cGameInterface::CloseEscapePanel() { escPanel_->Close(); }
double cGameInterface::EscapeFadeSpeed() const { return escPanel_->FadeSpeedDisappear(); }
ResultsPanel& cGameInterface::Results() { return *levelEndPanel_; }

// ---- Mode switches -------------------------------------------------------------------------------

void cGameInterface::AcquireViewResources() { ::AcquireViewResources(*this); }
void cGameInterface::ReleaseViewResources() { ::ReleaseViewResources(*this); }

void cGameInterface::LeaveForMenus() {
    // Hides the view, frees its resources and asks for a switch to app mode 0.
    ParentHidden();
    ParentDeactivated();
    ReleaseViewResources();
    AppMode = 0;
    ModeSwitchPending = true;
}

void cGameInterface::HideForComic() {
    ParentHidden();
    ParentDeactivated();
    hiddenForComic_ = true;
}

void cGameInterface::Update() {
    // The view comes back once ComicNumber returns to 0.
    if (hiddenForComic_ && ComicNumber == 0) {
        hiddenForComic_ = false;
        ParentShown();
        ParentActivated();
    }
    // While a panel holds the game no restaurant object can be hovered: the pointing hand the
    // hover pass left on when the game froze goes, over the panel's empty parts too.
    if (Paused && Services) Services->cursor.SetObjectHovered(false);
    // The upgrade choice is passed on before the reopen check, and the base update runs last.
    upgradePanel_->PassChoiceToTheGame();
    if (reopenUpgrades_ && !upgradePanel_->IsOpen()) {
        reopenUpgrades_ = false;
        OpenUpgrades();
    }
    cView::Update();
}
