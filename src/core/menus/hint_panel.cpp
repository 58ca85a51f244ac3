/*
 * Loads the tutorial hints into one list per tutorial and shows one hint at a time as the panel's
 * own picture and position, with up to two arrows placed, turned and shown for that hint. The
 * panel and both arrows share one PanelAnimation, so they fade and scale together. The appear step
 * runs as the on-show callback, and the fade-out runs as a per-frame callback that hides the panel
 * when it ends. AcquireHintResources holds the arrows' sheet and one tutorial's pictures for a
 * day, and ReleaseHintResources gives them back.
 */
#include "menus/hint_panel.h"

#include "game/model/counters.h"
#include "menus/game_panel.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/layout.h"

#include <algorithm>
#include <memory>

namespace {
constexpr const char* kHintsFile = "data/config/hints.xml";
constexpr const char* kOwner = "Hint panel";
}  // namespace

// Any name other than these exact upper-case ones gives 0.
double ArrowAngle(const std::string& direction) {
    if (direction == "LEFT") return 4.71;
    if (direction == "RIGHT") return 1.57;
    if (direction == "UP") return 3.14;
    return 0;
}

cHintPanel::cHintPanel(iView* parent) : cPicture(parent) {
    // Both arrows join the panel's animation, so they fade and scale with it; they start hidden
    // and only ShowHint shows them.
    for (auto& arrow : arrows_) {
        arrow = new cAnimPicture(this);
        arrow->Hide();
        animation_.AddFaded(arrow);
        animation_.AddScaled(arrow);
    }
    animation_.AddFaded(this);
    animation_.AddScaled(this);
    animation_.Configure({.speedAppear = 12,
                          .speedDisappear = 14,
                          .scaleSpeedAppear = 0.01,
                          .scaleSpeedDisappear = 0.01,
                          .maxScale = 1.15},
                         kOwner);
    // The appear step is kept in a member so ShowHint can queue the same callback again when a new
    // hint replaces a visible one.
    appear_ = [this](cControl&) { return AppearStep(); };
    SetOnShow(appear_);
    Hide();
    RegisterInstance(this);
}

cHintPanel::~cHintPanel() = default;

void cHintPanel::LoadHints() {
    std::unique_ptr<cXmlNode> document = loadLayoutDocument(kHintsFile);
    const cXmlNode* root = document ? rootElement(*document) : nullptr;
    if (root) LoadHints(*root);
}

void cHintPanel::LoadHints(const cXmlNode& root) {
    LoadLayout(root);
    animation_.LoadLayout(root, kOwner);
    std::string sheet;
    int frames = 1, perRow = 1, w = 0, h = 0;
    double speed = 0;
    layoutName(root, u"pic_arrow", sheet);
    layoutInt(root, u"countFrame", frames);
    layoutInt(root, u"countFrameInLine", perRow);
    layoutDouble(root, u"speedAnim", speed);
    layoutInt(root, u"sizeFrameX", w);
    layoutInt(root, u"sizeFrameY", h);
    // All arrows get the same sheet and frame layout, and their depth is one above the panel so
    // they are drawn over the hint picture.
    for (cAnimPicture* arrow : arrows_) {
        arrow->SetPicture(sheet);
        arrow->SetFrameCount(frames);
        arrow->SetFramesPerRow(perRow);
        arrow->SetFrameSize(w, h);
        arrow->SetFrameSpeed(speed);
        arrow->SetDepth(GetDepth() + 1);
    }
    for (int t = 0; t < kTutorials; ++t) {
        // Each tutorial first gets exactly its fixed count of default hints, so indexes stay
        // valid. A missing Hint_ element leaves an empty picture at 400, 300 with no arrows.
        tutorials_[t].assign(kHintsPerTutorial[t], Hint{});
        const cXmlNode* tutorial = layoutChild(root, ("Tutorial" + std::to_string(t + 1)).c_str(), kOwner);
        for (int i = 0; tutorial && i < kHintsPerTutorial[t]; ++i) {
            const cXmlNode* e = optionalLayoutChild(*tutorial, ("Hint_" + std::to_string(i)).c_str());
            if (!e) continue;
            Hint& hint = tutorials_[t][i];
            layoutName(*e, u"pic_hint", hint.picture);
            layoutInt(*e, u"position_X", hint.x);
            layoutInt(*e, u"position_Y", hint.y);
            layoutInt(*e, u"count_arrows", hint.arrowCount);
            // A count of 5 becomes 2 and -1 becomes 0, matching the two arrow slots.
            hint.arrowCount = std::clamp(hint.arrowCount, 0, 2);
            for (int j = 0; j < 2; ++j)
                if (const cXmlNode* a = optionalLayoutChild(*e, ("Arrow_" + std::to_string(j + 1)).c_str())) {
                    layoutInt(*a, u"position_X", hint.arrows[j].x);
                    layoutInt(*a, u"position_Y", hint.arrows[j].y);
                    hint.arrows[j].angle = ArrowAngle(wideToNarrow(a->getAttribute(u"direction")));
                }
        }
    }
}

void cHintPanel::ShowHint(int tutorial, int hint) {
    // The tutorial is clamped first and the hint is then clamped by that tutorial's count:
    // ShowHint(9, 40) shows tutorial 5's hint 1, the last of its two.
    tutorial_ = std::clamp(tutorial, 0, kTutorials - 1);
    hint_ = std::clamp(hint, 0, kHintsPerTutorial[tutorial_] - 1);
    const std::vector<Hint>& hints = tutorials_[tutorial_];
    const Hint shown = hint_ < static_cast<int>(hints.size()) ? hints[hint_] : Hint{};
    SetPicture(shown.picture);
    // Loaded already when the hint belongs to the held tutorial; read (without a hold) otherwise.
    if (!shown.picture.empty()) resourceManager().getBitmap(shown.picture);
    SetPosition(shown.x, shown.y);
    for (int j = 0; j < 2; ++j) {
        arrows_[j]->SetPosition(shown.arrows[j].x, shown.arrows[j].y);
        arrows_[j]->SetAngle(shown.arrows[j].angle);
        arrows_[j]->SetFrame(0);
        j < shown.arrowCount ? arrows_[j]->Show() : arrows_[j]->Hide();
    }
    // This cancels any fade-out in progress, so the old hint's disappearing step never hides the
    // new one.
    disappearing_ = false;
    SetFrameCallback(nullptr);
    // An already visible panel just runs the appear step again; a hidden one restarts the
    // animation from its start state before Show triggers the on-show step.
    if (IsVisible()) {
        QueueCallback(appear_);
    } else {
        animation_.Reset();
        animation_.AppearStep(0);
    }
    Show();
}

bool cHintPanel::AppearStep() {
    // While the panel is fading out, the appear step reports itself finished so it does not fight
    // the disappear step.
    if (disappearing_) return true;
    if (SceneFade > 255) SceneFade = 255;
    return animation_.AppearStep(GetInterfaceStep());
}

void cHintPanel::HideHint() {
    if (!IsVisible() || disappearing_) return;
    disappearing_ = true;
    SetFrameCallback([this] { DisappearStep(); });
}

void cHintPanel::DisappearStep() {
    // This runs each frame until the animation reports the fade-out done; only then is the
    // callback dropped and the panel hidden.
    if (!animation_.DisappearStep(GetInterfaceStep())) return;
    SetFrameCallback(nullptr);
    disappearing_ = false;
    Hide();
}

void cHintPanel::Reset() {
    SetFrameCallback(nullptr);
    disappearing_ = false;
    animation_.Reset();
    Hide();
}

// Showing a hint never reads a file mid-day: the day's tutorial is read whole before it starts.
// Only that one is held, since every guided day shows the hints of a single tutorial.
void cHintPanel::AcquireHintResources(int tutorial) {
    // An out-of-range tutorial means none, so only the arrows' sheet is held. Asking again for the
    // tutorial already held takes no new holds.
    if (tutorial < 0 || tutorial >= kTutorials) tutorial = -1;
    if (holding_ && heldTutorial_ == tutorial) return;
    ReleaseHintResources();
    // The first arrow's picture stands for both arrows, since LoadHints gives every arrow the same
    // sheet.
    acquireViewPicture(arrows_[0]->GetPicture());
    if (tutorial >= 0)
        for (const Hint& hint : tutorials_[tutorial]) acquireViewPicture(hint.picture);
    heldTutorial_ = tutorial;
    holding_ = true;
}

// The held pictures are let go first; then every tutorial's pictures go, since a hint shown
// outside the held tutorial read its own without a hold.
void cHintPanel::ReleaseHintResources() {
    if (holding_) {
        releaseViewPicture(arrows_[0]->GetPicture());
        if (heldTutorial_ >= 0)
            for (const Hint& hint : tutorials_[heldTutorial_]) releaseViewPicture(hint.picture);
    }
    holding_ = false;
    // heldTutorial_ still names the tutorial released just above, so its pictures are skipped
    // here; other tutorials' pictures are let go only when nothing holds them.
    for (int t = 0; t < kTutorials; ++t)
        if (t != heldTutorial_)
            for (const Hint& hint : tutorials_[t])
                if (resourceManager().holders(hint.picture) == 0) releaseViewPicture(hint.picture);
    heldTutorial_ = -1;
}
