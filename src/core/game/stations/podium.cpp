#include "game/stations/podium.h"

#include "game/customers/people_list.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/random.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kItemSpeed = 3.0;           // pixels per tick
constexpr double kLeastRise = 40.0;          // pixels an item rises at least (its height when taller)
constexpr double kUpgradeShortening = kTicksPerSecond;
constexpr double kMusicFadeTicks = 20.0;
constexpr double kBlinkHalfWidth = 20.0;
constexpr double kSongHalfWidth = 7.0;
constexpr double kTwoPi = 6.28;
constexpr int kFirstGroupLights = 5;  // the first lights take the start to middle colours

// A song is at least one tick long, so the lights have a step to go by.
double songLength() {
    if (Tuning.podium.tolmSong < 1) Tuning.podium.tolmSong = 1;
    return Tuning.podium.tolmSong;
}

int randomBetween(int a, int b) { return a <= b ? RandomInRange(a, b) : RandomInRange(b, a); }

uint32_t randomColour(const Rgb& from, const Rgb& to) {
    auto channel = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    const uint32_t r = channel(randomBetween(from.r, to.r));
    const uint32_t g = channel(randomBetween(from.g, to.g));
    const uint32_t b = channel(randomBetween(from.b, to.b));
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

CPodium::CPodium()
    : picture_(WorldPicture("podium/podium.dds")),
      glowPicture_(WorldPicture("podium/podium_active.dds")),
      itemPictures_{WorldPicture("podium/podium_item1.dds"), WorldPicture("podium/podium_item2.dds"),
                    WorldPicture("podium/podium_item3.dds")} {
    SetCell(Tuning.podium.pnt);
    SetPosition(Tuning.podium.pos);
    Become(PodiumState::kResting);
    tableNumber = 0;
    count = 1;
    lightStep_ = songLength() / 12.0;
    const std::string lightPicture = WorldPicture("podium/podium_light.dds");
    for (int i = 0; i < kLights; ++i) {
        lights_[i].SetPosition(Tuning.podium.posLight[i]);
        lights_[i].SetPicture(lightPicture);
    }
    ChooseColours();
    PlaceItems();
    musicVolume_ = serviceEffects().musicVolume();
    quietVolume_ = static_cast<int>(std::trunc(musicVolume_ / 100.0 * (100 - Tuning.podium.percVolumeDown)));
    volumeStep_ = (musicVolume_ - quietVolume_) / kMusicFadeTicks;
    volumeNow_ = musicVolume_;
}

CPodium::~CPodium() { serviceEffects().setMusicVolume(musicVolume_); }

void CPodium::ChooseColours() {
    const PodiumTuning& p = Tuning.podium;
    for (int i = 0; i < kLights; ++i)
        lights_[i].SetColour(i < kFirstGroupLights ? randomColour(p.startColour, p.middleColour)
                                                   : randomColour(p.middleColour, p.endColour));
}

// The items wait hidden just below their places on the stage; they rise into view so that the
// last one arrives about when the podium is ready.
void CPodium::PlaceItems() {
    double distance = 0;
    for (int i = 0; i < kItems; ++i) {
        const Point2D target = Tuning.podium.posItem[i];
        itemHome_[i] = Point2D(target.x, target.y + std::max(kLeastRise, PictureSize(itemPictures_[i]).y));
        itemPos_[i] = itemHome_[i];
        distance += itemHome_[i].y - target.y;
    }
    itemsStart_ = Tuning.podium.readyTime - distance / kItems / kItemSpeed;
}

void CPodium::Upgrade() {
    cObject::Upgrade();
    const int level = GetUpgradeLevel();
    if (level != 1 && level != 2) return;
    PodiumTuning& p = Tuning.podium;
    p.genericTime = std::max(0.0, p.genericTime - kUpgradeShortening);
    p.tolmSong -= kUpgradeShortening;
    lightStep_ = songLength() / 12.0;
}

void CPodium::Update() {
    for (cLight& light : lights_) light.Update();
    if (songTime_ == 0) FadeMusicUp();
    if (Is(PodiumState::kResting))
        Rest();
    else if (Is(PodiumState::kReady))
        Perform();
    MoveItems();
}

// Resting: the items come up near the end, the podium then becomes ready and glows. The blink
// that follows a song runs its half-cycles, then the lights dim.
void CPodium::Rest() {
    readyTimer_ += SimStep;
    if (!itemsCalled_ && readyTimer_ >= itemsStart_) {
        itemsCalled_ = true;
        itemsRising_ = true;
        itemsFalling_ = false;
    }
    if (readyTimer_ >= Tuning.podium.readyTime) {
        BecomeReady();
        return;
    }
    if (blinkCount_ < kBlinkHalfCycles)
        RunBlink();
    else
        DimAllLights();
}

void CPodium::BecomeReady() {
    SetSongWindows();
    blinkCount_ = 0;
    cycleTime_ = 0;
    lightIndex_ = 0;
    AllLightsOff();
    Become(PodiumState::kReady);
    tableNumber = 0;
    count = 1;
    targetGlow = true;
    readyTimer_ = 0;
}

// Ready, and singing while the waiter stands here: the mood time, the end of the song, the
// lights coming on one per light step, and the song's light pattern.
void CPodium::Perform() {
    if (songTime_ >= Tuning.podium.genericTime && songTime_ > 0 && !moodGiven_) GiveMood();
    if (songTime_ >= songLength()) {
        EndSong();
        return;
    }
    if (lightTimer_ >= lightStep_) SwitchNextLight();
    RunSongPattern();
}

void CPodium::GiveMood() {
    moodGiven_ = true;
    if (!queue_) return;
    // The whole room hears the song: the queue and the seated guests.
    queue_->ChangeMood(Tuning.podium.incMoodPoint, false);
    queue_->CheerSeated(Tuning.podium.incMoodPoint);
}

// One light per step, however far the timer has run ahead.
void CPodium::SwitchNextLight() {
    lightTimer_ -= lightStep_;
    lights_[lightIndex_].SwitchOn();
    const uint32_t colour = lights_[lightIndex_].Colour();
    for (cLight& light : lights_) light.SetColour(colour);
    if (lightIndex_ < kLights - 1) ++lightIndex_;
}

void CPodium::EndSong() {
    cycleTime_ = 0;
    SetBlinkWindows();
    blinkCount_ = 0;
    Become(PodiumState::kResting);
    tableNumber = 0;
    count = 1;
    targetGlow = false;
    songTime_ = 0;
    lightTimer_ = 0;
    itemsFalling_ = true;
    itemsRising_ = false;
    itemsCalled_ = false;
    moodGiven_ = false;
}

void CPodium::SingTick() {
    songTime_ += SimStep;
    lightTimer_ += SimStep;
    if (serviceEffects().musicVolume() <= quietVolume_) return;
    volumeNow_ = std::max(static_cast<double>(quietVolume_), volumeNow_ - volumeStep_ * SimStep);
    SetMusic(volumeNow_);
}

void CPodium::StopSong() {
    songTime_ = 0;
    blinkCount_ = 0;
    lightIndex_ = 0;
    cycleTime_ = 0;
    moodGiven_ = false;
    if (Is(PodiumState::kReady)) DimAllLights();
}

void CPodium::FadeMusicUp() {
    if (serviceEffects().musicVolume() >= musicVolume_) return;
    volumeNow_ = std::min(static_cast<double>(musicVolume_), volumeNow_ + volumeStep_ * SimStep);
    SetMusic(volumeNow_);
}

void CPodium::SetMusic(double volume) { serviceEffects().setMusicVolume(static_cast<int>(volume)); }

// ---- the items ------------------------------------------------------------------------------

// One item moves at a time, each once the one before it has arrived.
void CPodium::MoveItems() {
    if (itemsRising_) {
        bool home = true;
        for (int i = 0; i < kItems && home; ++i) home = MoveItem(i, Tuning.podium.posItem[i]);
        if (home) itemsRising_ = false;
    } else if (itemsFalling_) {
        bool home = true;
        for (int i = 0; i < kItems && home; ++i) home = MoveItem(i, itemHome_[i]);
        if (home) itemsFalling_ = false;
    }
}

// True when the item stands at `to` (it has arrived before or in this step).
bool CPodium::MoveItem(int i, Point2D to) {
    Point2D& at = itemPos_[i];
    if (at.y == to.y) return true;
    const double step = kItemSpeed * SimStep;
    at.y = at.y > to.y ? std::max(to.y, at.y - step) : std::min(to.y, at.y + step);
    at.x = to.x;
    return false;
}

// An item is fully seen at its place and fades out on its way down to where it waits.
double CPodium::ItemShown(int i) const {
    const double way = itemHome_[i].y - Tuning.podium.posItem[i].y;
    if (way <= 0) return 1.0;
    return std::clamp(1.0 - (itemPos_[i].y - Tuning.podium.posItem[i].y) / way, 0.0, 1.0);
}

// ---- the lights -----------------------------------------------------------------------------

// The ready blink's windows spread over half a cycle, 40 ticks wide; the song's over a quarter,
// 14 ticks wide.
void CPodium::SetBlinkWindows() {
    const double cycle = Tuning.podium.timeLightCycle;
    for (int i = 0; i < kLights; ++i) {
        const double centre = (i + 0.5) * cycle / kLights;
        windows_[i] = {centre - kBlinkHalfWidth, centre + kBlinkHalfWidth};
    }
}

void CPodium::SetSongWindows() {
    const double cycle = Tuning.podium.timeLightCycle;
    for (int i = 0; i < kLights; ++i) {
        const double centre = (i + 0.5) * cycle / (2 * kLights);
        windows_[i] = {centre - kSongHalfWidth, centre + kSongHalfWidth};
    }
}

// Each half cycle of the blink counts; a cycle of no length has no pattern.
void CPodium::RunBlink() {
    const double half = Tuning.podium.timeLightCycle / 2;
    if (!(half > 0)) {
        blinkCount_ = kBlinkHalfCycles;
        return;
    }
    cycleTime_ += SimStep;
    while (cycleTime_ >= half && blinkCount_ < kBlinkHalfCycles) {
        cycleTime_ -= half;
        ++blinkCount_;
    }
    ApplyPattern(0, 127.5);
}

void CPodium::RunSongPattern() {
    const double cycle = Tuning.podium.timeLightCycle;
    if (!(cycle > 0)) return;
    cycleTime_ += SimStep;
    while (cycleTime_ >= cycle) cycleTime_ -= cycle;
    ApplyPattern(100, 77.5);
}

// Inside its window a light pulses with a sine over the window; outside it shines fully. A
// lit light shows the value, a light still coming on rises to it.
void CPodium::ApplyPattern(double base, double swing) {
    for (int i = 0; i < kLights; ++i) {
        cLight& light = lights_[i];
        if (light.Dimming()) continue;
        const LightWindow w = windows_[i];
        double value = 255.0;
        if (cycleTime_ >= w.start && cycleTime_ <= w.end && w.end > w.start)
            value = (std::sin(kTwoPi * (cycleTime_ - w.start) / (w.end - w.start)) + 1) * swing + base;
        if (light.Lit())
            light.alpha = value;
        else
            light.SetTarget(value);
    }
}

void CPodium::AllLightsOff() {
    for (cLight& light : lights_) light.TurnOff();
}

void CPodium::DimAllLights() {
    for (cLight& light : lights_) light.StartDimming();
}

// ---- drawing --------------------------------------------------------------------------------

void CPodium::Draw() {
    const uint32_t colour = ObjectColour(*this);
    if ((hovered || targetGlow) && !locked)
        DrawAnimationFrame(glowPicture_, Anims.podiumGlow, hovered ? 1 : 0, position, colour);
    else
        DrawPicture(picture_, position, colour);
    for (int i = 0; i < kItems; ++i) DrawPicture(itemPictures_[i], itemPos_[i], FadeColour(alpha * ItemShown(i)));
    for (cLight& light : lights_) light.Draw();
}

Point2D CPodium::GetMarkerOffset() { return Tuning.podium.offsetFlag; }

Point2D CPodium::SpriteSize() const {
    return hovered || targetGlow ? FrameSize(Anims.podiumGlow) : PictureSize(picture_);
}

void CPodium::FoldState(StateTrace& trace) const {
    trace.foldReal(readyTimer_);
    trace.foldReal(songTime_);
    trace.foldValue(lightIndex_);
    trace.foldValue(blinkCount_);
    trace.foldValue(moodGiven_);
    for (const Point2D& item : itemPos_) trace.foldReal(item.y);
    for (const cLight& light : lights_) trace.foldReal(light.alpha);
}
