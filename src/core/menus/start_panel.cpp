/*
 * Runs the panel shown before each day. The constructor builds the widgets and animation, and
 * LoadPanel places them from the panel layout. Prepare, called per day, loads the day picture and
 * texts from the day's element of levels.xml or its world's Level_Default. Reset and AppearStep
 * then drive the sequence: the scene fades in to 255, a countdown of pauseBeforeStart_ follows,
 * and then the panel itself appears. Play counts only after the countdown, and Disappeared
 * restores the scene and the pause button.
 */
#include "menus/start_panel.h"

#include "base/app_state.h"
#include "game/model/counters.h"
#include "menus/game_interface.h"
#include "resources/xml.h"
#include "ui/button.h"
#include "ui/layout.h"
#include "ui/text.h"

#include <string>

namespace {
constexpr const char* kLevelsFile = "data/config/levels.xml";
const char* const kDayTextNames[2] = {"Text_Start1", "Text_Start2"};
const char* const kEndlessRuleNames[2] = {"Text_EndlessRule1", "Text_EndlessRule2"};

std::u16string number(int value) { return narrowToWide(std::to_string(value)); }
}  // namespace

// A career looks under World_<world> for Level_<level>; endless looks under EndLess for
// World_<world>, so endless world 2 gives EndLess/World_2. Any missing step returns null.
const cXmlNode* DayElement(const cXmlNode& levels, bool endless, int world, int level) {
    const cXmlNode* root = rootElement(levels);
    if (!root) return nullptr;
    const cXmlNode* outer =
        optionalLayoutChild(*root, endless ? "EndLess" : ("World_" + std::to_string(world)).c_str());
    if (!outer) return nullptr;
    const std::string inner = endless ? "World_" + std::to_string(world) : "Level_" + std::to_string(level);
    return optionalLayoutChild(*outer, inner.c_str());
}

cStartPanel::cStartPanel(cGameInterface& owner, iView* parent) : cGamePanel(owner, parent, "Start panel") {
    background_ = new cPicture(this);
    logo_ = new cPicture(this);
    logoEndless_ = new cPicture(this);
    dayPicture_ = new cPicture(this);
    dayTexts_[0] = new cText2D(this);
    dayTexts_[1] = new cText2D(this);
    endlessRules_[0] = new cText2D(this);
    endlessRules_[1] = new cText2D(this);
    goalText_ = new cText2D(this);
    expertText_ = new cText2D(this);
    goalLabel_ = new cText2D(this);
    expertLabel_ = new cText2D(this);
    playButton_ = new cButton(this);
    animation_.Configure({.speedAppear = 10,
                          .speedDisappear = 12,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.2},
                         Name());
    SetCarrier(background_);
    for (cControl* widget :
         {static_cast<cControl*>(background_), static_cast<cControl*>(logo_), static_cast<cControl*>(logoEndless_),
          static_cast<cControl*>(dayPicture_), static_cast<cControl*>(dayTexts_[0]),
          static_cast<cControl*>(dayTexts_[1]), static_cast<cControl*>(goalText_), static_cast<cControl*>(expertText_),
          static_cast<cControl*>(goalLabel_), static_cast<cControl*>(expertLabel_),
          static_cast<cControl*>(endlessRules_[0]), static_cast<cControl*>(endlessRules_[1])})
        AddWidget(widget);
    AddWidget(playButton_, false);
    AttachButton(*playButton_, [this] { Play(); });
    RegisterInstance(this);
}

cStartPanel::~cStartPanel() = default;

void cStartPanel::LoadPanel(const cXmlNode& root) {
    layoutDouble(root, u"PauseBeforeStart", pauseBeforeStart_);
    LoadedFrom(root, "Background", *background_);
    LoadedFrom(root, "Logo", *logo_);
    LoadedFrom(root, "Logo_Endless", *logoEndless_);
    LoadedFrom(root, "PlayButton", *playButton_);
    // The words above each goal are the "Label" inside its element.
    const std::pair<const char*, std::pair<cText2D*, cText2D*>> goals[] = {
        {"Text_GoalScore", {goalText_, goalLabel_}}, {"Text_ExpertScore", {expertText_, expertLabel_}}};
    // The nested lookup dereferences the goal element again, so it relies on LoadedFrom having
    // found that element.
    for (const auto& [name, texts] : goals)
        if (LoadedFrom(root, name, *texts.first))
            if (const cXmlNode* label = optionalLayoutChild(*optionalLayoutChild(root, name), "Label"))
                texts.second->LoadLayout(*label);
    // Where the day's picture and texts stand and how they are written; levels.xml names them.
    if (const cXmlNode* e = optionalLayoutChild(root, "Picture_Start")) dayPicture_->LoadLayout(*e);
    for (int i = 0; i < 2; ++i)
        if (const cXmlNode* e = optionalLayoutChild(root, kDayTextNames[i])) dayTexts_[i]->LoadLayout(*e);
    for (int i = 0; i < 2; ++i)
        if (const cXmlNode* e = optionalLayoutChild(root, kEndlessRuleNames[i])) endlessRules_[i]->LoadLayout(*e);
}

void cStartPanel::Prepare() {
    // levels.xml is read afresh on each call. If it cannot be loaded, neither a day element nor
    // the fallback is found, and all three widgets are hidden.
    std::unique_ptr<cXmlNode> levels = loadLayoutDocument(kLevelsFile);
    const bool endless = PlayMode == 1;
    const int world = WorldIndex;
    const cXmlNode* day = levels ? DayElement(*levels, endless, world, LevelIndex) : nullptr;
    iView* widgets[3] = {dayPicture_, dayTexts_[0], dayTexts_[1]};
    const char* names[3] = {"Picture_Start", kDayTextNames[0], kDayTextNames[1]};
    bool found[3] = {};
    for (int i = 0; i < 3; ++i) {
        const cXmlNode* e = day ? optionalLayoutChild(*day, names[i]) : nullptr;
        found[i] = e != nullptr;
        if (e) widgets[i]->LoadLayout(*e);
    }
    // The world default applies only when the day names none of the three. A day that gives only
    // its picture hides both texts rather than taking them from Level_Default.
    if (!found[0] && !found[1] && !found[2] && levels) {
        // The world's (or the endless mode's) default introduction.
        const cXmlNode* root = rootElement(*levels);
        const cXmlNode* outer =
            root ? optionalLayoutChild(*root, endless ? "EndLess" : ("World_" + std::to_string(world)).c_str())
                 : nullptr;
        const cXmlNode* fallback = outer ? optionalLayoutChild(*outer, "Level_Default") : nullptr;
        for (int i = 0; i < 3 && fallback; ++i)
            if (const cXmlNode* e = optionalLayoutChild(*fallback, names[i])) {
                widgets[i]->LoadLayout(*e);
                found[i] = true;
            }
    }
    for (int i = 0; i < 3; ++i) found[i] ? widgets[i]->Show() : widgets[i]->Hide();
    acquireViewPicture(dayPicture_->GetPicture());
}

void cStartPanel::Reset() {
    Close();
    // SceneFade at 0 and waiting_ set make the next AppearStep start from the fade-in, with the
    // countdown restarted from the loaded pause.
    UnfreezeGame();
    SceneFade = 0;
    waiting_ = true;
    countdown_ = pauseBeforeStart_;
}

// Goals are money, written as the status bar writes them.
void cStartPanel::SetGoalTexts(int goal, int expertGoal) {
    goalText_->SetText(u"$" + number(goal));
    expertText_->SetText(u"$" + number(expertGoal));
}

void cStartPanel::ShowModeWidgets() {
    const bool endless = PlayMode == 1;
    for (cControl* w :
         {static_cast<cControl*>(logo_), static_cast<cControl*>(goalText_), static_cast<cControl*>(expertText_),
          static_cast<cControl*>(goalLabel_), static_cast<cControl*>(expertLabel_)}) {
        // Each widget is both hidden and disabled in the other mode, so the career goals take no
        // input in endless mode and the endless rules none in a career.
        endless ? w->Hide() : w->Show();
        endless ? w->Disable() : w->Enable();
    }
    for (cControl* w : {static_cast<cControl*>(logoEndless_), static_cast<cControl*>(endlessRules_[0]),
                        static_cast<cControl*>(endlessRules_[1])}) {
        endless ? w->Show() : w->Hide();
        endless ? w->Enable() : w->Disable();
    }
}

bool cStartPanel::AppearStep(double dt) {
    owner_.EnablePauseButton(false);
    // The scene fades in first: at a speed of 10 and dt 1, it passes 255 after 26 steps (255/10 =
    // 25.5). Until then the countdown is held at its full length.
    SceneFade += dt * fadeSpeedAppear_;
    if (SceneFade < 255) {
        waiting_ = true;
        countdown_ = pauseBeforeStart_;
        return false;
    }
    ShowModeWidgets();
    SceneFade = 255;
    // The countdown runs once per showing. When it reaches zero, waiting_ drops and the appear
    // sound goes through PlayOnce; Reset or a new fade rearms it.
    if (waiting_) {
        countdown_ -= dt;
        if (countdown_ > 0) return false;
        countdown_ = pauseBeforeStart_;
        waiting_ = false;
        PlayOnce(appearSoundPlayed_, "panel_appear");
    }
    // Only after the base appearance has finished does a run without a player press Play.
    if (!cGamePanel::AppearStep(dt)) return false;
    if (pressesPlay_) Play();
    return true;
}

// Play counts once the panel has begun to show (not while the restaurant still fades in).
void cStartPanel::Play() {
    if (!waiting_) StartDisappear();
}

bool cStartPanel::Disappeared(double) {
    // Whatever the fade reached, the scene is left fully shown, the game unfrozen and the pause
    // button enabled again.
    SceneFade = 255;
    UnfreezeGame();
    owner_.EnablePauseButton(true);
    return true;
}
