#pragma once
// The podium where the waiter sings to raise the guests' mood. It rests until it is ready
// again: its three stage items rise into view, it glows and invites the waiter. While the
// waiter sings, the stage lights come on one by one, the music goes quiet, and at the song's
// mood time every group in the queue and at the tables cheers up. After the song the lights blink and dim and the
// items sink.
#include "game/model/object.h"
#include "game/stations/light.h"

#include <string>

class CPeopleList;
class StateTrace;

// When in the light cycle a light pulses.
struct LightWindow {
    double start = 0, end = 0;
};

// The podium's states: resting, or ready and inviting the waiter to sing.
enum class PodiumState : int { kResting = 5, kReady = 7 };

class CPodium : public cObject {
public:
    static constexpr int kLights = 11;
    static constexpr int kItems = 3;
    static constexpr int kBlinkHalfCycles = 3;

    CPodium();
    // Puts the music back to its volume from before the podium.
    ~CPodium() override;
    int GetType() override { return kTypePodium; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;
    Point2D GetMarkerOffset() override;
    // From the second upgrade on, the song is a second shorter and its mood time a second sooner.
    void Upgrade() override;
    // The frame size of the picture drawn now (the picking size).
    Point2D SpriteSize() const;

    // The waiter sings one step of the song.
    void SingTick();
    // The waiter was called away: the song is lost (the podium stays ready).
    void StopSong();

    void SetQueue(CPeopleList* queue) { queue_ = queue; }
    CPeopleList* Queue() const { return queue_; }
    bool Ready() const { return Is(PodiumState::kReady); }
    double ReadyTimer() const { return readyTimer_; }
    double SongTime() const { return songTime_; }
    double LightTimer() const { return lightTimer_; }
    double LightStep() const { return lightStep_; }
    int LightIndex() const { return lightIndex_; }
    int BlinkCount() const { return blinkCount_; }
    bool MoodGiven() const { return moodGiven_; }
    double CycleTime() const { return cycleTime_; }
    bool ItemsRising() const { return itemsRising_; }
    bool ItemsFalling() const { return itemsFalling_; }
    double ItemsStart() const { return itemsStart_; }
    Point2D ItemPosition(int i) const { return itemPos_[i]; }
    Point2D ItemHome(int i) const { return itemHome_[i]; }
    const cLight& Light(int i) const { return lights_[i]; }
    LightWindow Window(int i) const { return windows_[i]; }
    int MusicVolume() const { return musicVolume_; }
    int QuietVolume() const { return quietVolume_; }
    double VolumeNow() const { return volumeNow_; }
    // Folds the song, the items and the lights into the run's trace.
    void FoldState(StateTrace& trace) const;

private:
    void PlaceItems();
    void ChooseColours();
    void Rest();
    void BecomeReady();
    void Perform();
    void EndSong();
    void GiveMood();
    void SwitchNextLight();
    void MoveItems();
    bool MoveItem(int i, Point2D to);
    double ItemShown(int i) const;
    void FadeMusicUp();
    void SetMusic(double volume);
    void SetBlinkWindows();
    void SetSongWindows();
    void RunBlink();
    void RunSongPattern();
    void ApplyPattern(double base, double swing);
    void AllLightsOff();
    void DimAllLights();

    CPeopleList* queue_ = nullptr;
    std::string picture_, glowPicture_, itemPictures_[kItems];
    double readyTimer_ = 0;
    double songTime_ = 0;
    double lightTimer_ = 0;
    double lightStep_ = 0;
    int lightIndex_ = 0;
    double itemsStart_ = 0;
    bool itemsCalled_ = false;  // the items were sent up during this rest
    bool itemsRising_ = false, itemsFalling_ = false;
    Point2D itemPos_[kItems], itemHome_[kItems];
    cLight lights_[kLights];
    LightWindow windows_[kLights];
    double cycleTime_ = 0;
    int blinkCount_ = kBlinkHalfCycles;
    bool moodGiven_ = false;
    int musicVolume_ = 100, quietVolume_ = 100;
    double volumeStep_ = 0, volumeNow_ = 100;
};
