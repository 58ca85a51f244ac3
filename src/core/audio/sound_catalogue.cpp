/*
 * Holds the fixed table of sound entries indexed by SoundId, with lookups by id and by name and
 * the path of each entry's Ogg file. Two names appear twice in a row, so two clips share one file.
 * The third field caps how many playbacks of a clip overlap, and the fourth marks the car as the
 * single streamed entry.
 */
#include "audio/sound_catalogue.h"

#include <cstring>

namespace {
// The order must match SoundId one for one. The static_assert checks only the count, so a new
// entry needs its id at the same place in the enum.
constexpr std::array<SoundEntry, kSoundCount> kCatalogue = {{
    {"activate_button", "menu", 4, false},
    {"activate_button", "menu", 4, false},
    {"click_button", "menu", 4, false},
    {"click_button", "menu", 4, false},
    {"click_arrow", "menu", 4, false},
    {"error", "menu", 4, false},
    {"switch_screen1", "menu", 4, false},
    {"switch_screen2", "menu", 4, false},
    {"switch_screen3", "menu", 4, false},
    {"panel_appear", "game", 4, false},
    {"panel_disappear", "game", 4, false},
    {"upgrade", "game", 4, false},
    {"game_over", "game", 4, false},
    {"goal", "game", 4, false},
    {"expert", "game", 4, false},
    {"cheat", "game", 4, false},
    {"level_good", "game", 4, false},
    {"level_bad", "game", 4, false},
    {"combo_action", "game", 4, false},
    {"people_appear_f", "game", 4, false},
    {"people_appear_m", "game", 4, false},
    {"people_sit", "game", 4, false},
    {"people_menu_down", "game", 4, false},
    {"people_eat", "game", 2, false},
    {"people_drink", "game", 2, false},
    {"people_happy_f1", "game", 2, false},
    {"people_happy_m1", "game", 2, false},
    {"people_happy_f2", "game", 2, false},
    {"people_happy_m2", "game", 2, false},
    {"people_applause1", "game", 1, false},
    {"people_applause2", "game", 1, false},
    {"people_angry_f", "game", 2, false},
    {"people_angry_m", "game", 2, false},
    {"people_exit_happy_f", "game", 2, false},
    {"people_exit_happy_m", "game", 2, false},
    {"people_exit_angry_f", "game", 2, false},
    {"people_exit_angry_m", "game", 2, false},
    {"waiter_order_take", "game", 2, false},
    {"waiter_order_bring", "game", 1, false},
    {"waiter_food_take", "game", 1, false},
    {"waiter_clear", "game", 2, false},
    {"waiter_snack_take", "game", 1, false},
    {"waiter_snack_bring", "game", 2, false},
    {"waiter_drink_take", "game", 1, false},
    {"waiter_throw", "game", 1, false},
    {"waiter_speak", "game", 1, false},
    {"waiter_sing1", "game", 1, false},
    {"waiter_sing2", "game", 1, false},
    {"waiter_sing3", "game", 1, false},
    {"cat", "game", 1, false},
    {"phone_ring", "game", 1, false},
    {"kitchen", "game", 1, false},
    {"kitchen_food_appear", "game", 1, false},
    {"car_signal", "game", 1, false},
    {"car_signal1", "game", 1, false},
    {"car_pay", "game", 1, false},
    {"car", "game", 1, true},
}};
}  // namespace

const std::array<SoundEntry, kSoundCount>& soundCatalogue() { return kCatalogue; }

// The id must be one of the enum's values, because it indexes the table directly.
const SoundEntry& soundEntry(SoundId id) { return kCatalogue[static_cast<size_t>(id)]; }

std::string soundFilePath(const SoundEntry& entry) {
    // For WaiterSing1 this gives data/sounds/game/waiter_sing1.ogg.
    return std::string("data/sounds/") + entry.folder + "/" + entry.name + ".ogg";
}

int findSound(const char* name) {
    // A null name finds nothing. For a duplicated name the lower index wins, so
    // play("click_button") always uses ClickButton and never ClickButton2.
    if (!name) return -1;
    for (size_t i = 0; i < kCatalogue.size(); ++i)
        if (std::strcmp(kCatalogue[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}
