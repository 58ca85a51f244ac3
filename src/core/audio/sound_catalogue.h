#pragma once
// The game's sound effects in catalogue order, and the music tracks. The content builder makes
// one file per distinct name; the game loads one clip per entry.
#include <array>
#include <string>

enum class SoundId : int {
    ActivateButton,
    ActivateButton2,  // the career menu's copy of activate_button
    ClickButton,
    ClickButton2,  // the career menu's copy of click_button
    ClickArrow,
    Error,
    SwitchScreen1,
    SwitchScreen2,
    SwitchScreen3,
    PanelAppear,
    PanelDisappear,
    Upgrade,
    GameOver,
    Goal,
    Expert,
    Cheat,
    LevelGood,
    LevelBad,
    ComboAction,
    PeopleAppearF,
    PeopleAppearM,
    PeopleSit,
    PeopleMenuDown,
    PeopleEat,
    PeopleDrink,
    PeopleHappyF1,
    PeopleHappyM1,
    PeopleHappyF2,
    PeopleHappyM2,
    PeopleApplause1,
    PeopleApplause2,
    PeopleAngryF,
    PeopleAngryM,
    PeopleExitHappyF,
    PeopleExitHappyM,
    PeopleExitAngryF,
    PeopleExitAngryM,
    WaiterOrderTake,
    WaiterOrderBring,
    WaiterFoodTake,
    WaiterClear,
    WaiterSnackTake,
    WaiterSnackBring,
    WaiterDrinkTake,
    WaiterThrow,
    WaiterSpeak,
    WaiterSing1,
    WaiterSing2,
    WaiterSing3,
    Cat,
    PhoneRing,
    Kitchen,
    KitchenFoodAppear,
    CarSignal,
    CarSignal1,
    CarPay,
    Car,
};

inline constexpr int kSoundCount = 57;
static_assert(static_cast<int>(SoundId::Car) + 1 == kSoundCount);

struct SoundEntry {
    const char* name;    // also the key of its volume in sounds.xml
    const char* folder;  // "menu" or "game"
    int maxPlaybacks;
    bool stream;  // decoded whole but played on one channel that keeps its pan (the car's engine)
};

const std::array<SoundEntry, kSoundCount>& soundCatalogue();
const SoundEntry& soundEntry(SoundId id);
// "data/sounds/<folder>/<name>.ogg"
std::string soundFilePath(const SoundEntry& entry);
// The first entry of that name, or -1.
int findSound(const char* name);

inline constexpr std::array<const char*, 2> kMusicTracks = {"data/music/music1.ogg", "data/music/music2.ogg"};
inline constexpr const char* kSoundVolumesPath = "data/config/sounds.xml";
