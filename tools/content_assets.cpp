/*
 * Builds the table of every picture the game names, each either a single picture with a fixed size
 * or an animation sheet described by a file, section and key prefix in the built config folder.
 * The add functions append entries to one Builder in a fixed order: characters, common pictures,
 * the three worlds' furniture, then backgrounds and counters. allAssets then walks that list,
 * reads each sheet's frame grid from its descriptor and computes the sheet's pixel size from it.
 * Sheets whose descriptor is incomplete are reported and dropped, so the returned table can be
 * shorter than the built list.
 */
#include "content_assets.h"

#include "platform/ini.h"

namespace content {

// allAssets gives each of these an 800x600 entry.
const char* const kWorld1Backgrounds[3] = {"data/game/worlds/1/back/restaurant1.dds",
                                           "data/game/worlds/1/back/restaurant2.dds",
                                           "data/game/worlds/1/back/restaurant3.dds"};
// allAssets gives each of these a 336x48 entry.
const char* const kWorld1Bars[2] = {"data/game/worlds/1/back/bar1.dds", "data/game/worlds/1/back/bar2.dds"};

namespace {

// Collects entries in call order; nothing is removed or deduplicated, so a path added twice
// appears twice.
struct Builder {
    std::vector<Asset> list;
    // Leaves iniFile empty, so isSheet() is false and allAssets keeps the given size as it is.
    void single(const std::string& path, int w, int h, bool mask = false) {
        Asset a;
        a.path = path;
        a.width = w;
        a.height = h;
        a.mask = mask;
        list.push_back(a);
    }
    // Leaves width and height at 0; allAssets fills them from the descriptor, or drops the entry
    // if the descriptor is incomplete.
    void sheet(const std::string& path, const std::string& ini, const std::string& section, const std::string& prefix,
               bool mask = false) {
        Asset a;
        a.path = path;
        a.iniFile = ini;
        a.section = section;
        a.prefix = prefix;
        a.mask = mask;
        list.push_back(a);
    }
};

// Each customer gets 6 standing and 7 sitting sheets, each paired with a mask twin, plus the glow
// pair: 28 sheets per customer before the foot pictures.
void addCharacters(Builder& b) {
    // These names are used directly as folder names under data/game/characters/.
    const char* const customers[] = {"girl1", "man1", "girl2", "man2"};
    const std::pair<const char*, const char*> standing[] = {
        {"stand", "STAND"},       {"angry", "STAND_ANGRY1"},      {"angry2", "STAND_ANGRY2"},
        {"hello", "STAND_HELLO"}, {"to_angry", "STAND_TO_ANGRY"}, {"to_happy", "STAND_TO_HAPPY"}};
    const std::pair<const char*, const char*> sitting[] = {
        {"sit", "SIT"},         {"order", "SIT_ORDER"},       {"hello", "SIT_HELLO"},      {"eat", "SIT_EAT"},
        {"drink", "SIT_DRINK"}, {"to_angry", "SIT_TO_ANGRY"}, {"to_happy", "SIT_TO_HAPPY"}};
    for (const char* who : customers) {
        const std::string base = std::string("data/game/characters/") + who + "/";
        for (const auto& [name, prefix] : standing) {
            // The section and the prefix are both taken from the pair's second name, so people.ini
            // is read under, for example, [STAND] with STAND_NumFrames.
            b.sheet(base + "stand/" + name + ".dds", "people.ini", prefix, prefix);
            // The mask twin reads the same descriptor, so its frame grid is always the same as its
            // colour sheet's.
            b.sheet(base + "stand/" + name + "_mask.dds", "people.ini", prefix, prefix, true);
        }
        for (const auto& [name, prefix] : sitting) {
            b.sheet(base + "sit/" + name + ".dds", "people.ini", prefix, prefix);
            b.sheet(base + "sit/" + name + "_mask.dds", "people.ini", prefix, prefix, true);
        }
        b.sheet(base + "sit/sit_glow.dds", "people.ini", "SIT_GLOW", "SIT_GLOW");
        b.sheet(base + "sit/sit_mask_glow.dds", "people.ini", "SIT_GLOW", "SIT_GLOW", true);
        // man2 has foot frames 0 to 6, which gives 14 files. The other customers have 0 to 5,
        // which gives 12.
        const int lastFoot = std::string(who) == "man2" ? 6 : 5;
        for (int i = 0; i <= lastFoot; ++i) {
            b.single(base + "foot/foot_" + std::to_string(i) + ".dds", 48, 32);
            b.single(base + "foot/foot_" + std::to_string(i) + "_glow.dds", 48, 32);
        }
    }
    b.sheet("data/game/characters/mood/mood.dds", "people.ini", "MOOD", "MOOD");
    b.single("data/game/characters/mood/mood_1.dds", 32, 32);
    b.single("data/game/characters/mood/mood_2.dds", 32, 32);
    for (const char* icon : {"order", "snack", "pay", "phone"})
        b.single(std::string("data/game/characters/think/") + icon + ".dds", 32, 32);
    b.single("data/game/characters/think/cloud.dds", 64, 56);

    const std::pair<const char*, const char*> waiter[] = {{"stand", "STAND"},         {"stand1", "STAND1"},
                                                          {"stand2", "STAND2"},       {"stand_tired", "TIRED"},
                                                          {"entertain", "ENTERTAIN"}, {"speak", "SPEAK"}};
    // Every waiter sheet reads the one section ANIM in waiter.ini, and only the key prefix tells
    // them apart.
    for (const auto& [name, prefix] : waiter)
        b.sheet(std::string("data/game/characters/waiter/waiter_") + name + ".dds", "waiter.ini", "ANIM", prefix);
    const std::pair<const char*, const char*> runs[] = {{"up", "RUN_UP"},     {"up_right", "RUN_UP_RIGHT"},
                                                        {"down", "RUN_DOWN"}, {"down_left", "RUN_DOWN_LEFT"},
                                                        {"left", "RUN_LEFT"}, {"right", "RUN_RIGHT"}};
    // Each direction comes in three variants. The suffix is added to both the file name and the
    // prefix: for example "up" with "1" gives waiter_run_up1.dds read with RUN_UP1. That makes 6
    // times 3, or 18, sheets.
    for (const auto& [dir, prefix] : runs)
        for (const char* hands : {"", "1", "2"})
            b.sheet(std::string("data/game/characters/waiter/waiter_run_") + dir + hands + ".dds", "waiter.ini", "ANIM",
                    std::string(prefix) + hands);
    // For the cook and the cat, as for the customers, the section and the prefix are the same
    // name.
    for (const auto& [name, prefix] :
         {std::pair{"stand", "STAND"}, {"cooking", "COOKING"}, {"run_up", "RUN_UP"}, {"run_down", "RUN_DOWN"}})
        b.sheet(std::string("data/game/characters/cook/") + name + ".dds", "cook.ini", prefix, prefix);
    for (const auto& [name, prefix] : {std::pair{"move", "MOVE"},
                                       {"sit_down", "SIT_DOWN"},
                                       {"sit", "SIT"},
                                       {"clicked", "CLICKED"},
                                       {"stand_up", "STAND_UP"},
                                       {"tail", "TAIL"}})
        b.sheet(std::string("data/game/characters/cat/") + name + ".dds", "cat.ini", prefix, prefix);
}

// Pictures shared by every world, listed once with paths under common, effects and interface.
void addCommon(Builder& b) {
    const std::string c = "data/game/common/";
    b.single(c + "closed.dds", 96, 48);
    b.single(c + "pointer.dds", 16, 16);
    b.single(c + "refused.dds", 36, 36);
    b.single(c + "table_vip.dds", 40, 24);
    b.single(c + "table_vip_active.dds", 40, 24);
    b.single(c + "table_vip_fence.dds", 144, 128);
    // Tables 1 to 9, each with a number, an active number and a plate number: 27 pictures.
    for (int i = 1; i <= 9; ++i) {
        b.single(c + "table_num" + std::to_string(i) + ".dds", 24, 24);
        b.single(c + "table_num" + std::to_string(i) + "_active.dds", 24, 24);
        b.single(c + "plate_num" + std::to_string(i) + ".dds", 16, 16);
    }
    // Only the factors 2, 3 and 4 have a picture.
    for (int i = 2; i <= 4; ++i) b.single(c + "chair_factor" + std::to_string(i) + ".dds", 24, 24);
    for (int i = 1; i <= 3; ++i) b.single(c + "speakers" + std::to_string(i) + ".dds", 48, 48);
    b.single(c + "drive_num.dds", 24, 24);
    b.single(c + "drive_num_active.dds", 24, 24);
    b.single(c + "car1.dds", 96, 40);
    b.single(c + "car2.dds", 96, 40);
    b.sheet(c + "food.dds", "cook.ini", "FOOD", "FOOD");  // the cook's dish on the kitchen board
    // Both coin sheets read the same COINS keys, so they always get the same grid and size.
    b.sheet("data/game/effects/coin_silver.dds", "game_effect.ini", "COINS", "COINS");
    b.sheet("data/game/effects/coin_gold.dds", "game_effect.ini", "COINS", "COINS");
    // Here the section and the prefix differ: the keys read are GOAL_MESSAGE_NumFrames and so on,
    // under [GOAL].
    b.sheet("data/game/interface/messages/goal.dds", "game_effect.ini", "GOAL", "GOAL_MESSAGE");
    b.sheet("data/game/interface/messages/expert.dds", "game_effect.ini", "EXPERT", "EXPERT_MESSAGE");
}

// w is joined to each file name without a separator, so it must end in "/", as the
// "data/game/worlds/N/" passed by allAssets does.
void addWorld(Builder& b, const std::string& w) {
    for (const char* item : {"food", "food_drive", "food_active", "food_drive_active"})
        b.single(w + "items/" + item + ".dds", 48, 32);
    b.single(w + "items/drink.dds", 20, 28);
    b.single(w + "items/snack.dds", 28, 24);
    b.single(w + "items/dirty_plate.dds", 32, 20);
    b.single(w + "items/order.dds", 20, 24);
    b.sheet(w + "items/plate_anim.dds", "tables.ini", "PLATE", "PLATE");
    b.single(w + "tables/table2.dds", 56, 44);
    b.single(w + "tables/table4.dds", 64, 76);
    b.single(w + "tables/table6.dds", 64, 108);
    // Chairs 0 to 5: six pictures.
    for (int i = 0; i <= 5; ++i) b.single(w + "chairs/chair" + std::to_string(i) + ".dds", 32, 40);
    b.single(w + "chairs/chair_glow.dds", 32, 40);
    b.sheet(w + "trash/trash.dds", "trash.ini", "ANIM", "TRASH");
    b.sheet(w + "trash/trash_active.dds", "trash.ini", "ANIM", "ACTIVE_TRASH");
    b.sheet(w + "order/order.dds", "order.ini", "ANIM", "ORDER");
    b.sheet(w + "order/order_active.dds", "order.ini", "ANIM", "ORDER_ACTIVE");
    b.sheet(w + "kitchen/refr_door.dds", "cook.ini", "REFRIGERATOR", "REFRIGERATOR");
    b.sheet(w + "kitchen/pot.dds", "cook.ini", "POT", "POT");
    b.single(w + "podium/podium_light.dds", 32, 32);
    for (int i = 1; i <= 3; ++i) b.single(w + "podium/podium_item" + std::to_string(i) + ".dds", 24, 32);
    b.single(w + "podium/podium.dds", 80, 80);
    b.sheet(w + "podium/podium_active.dds", "podium.ini", "ANIM", "PODIUM_GLOW");
    b.sheet(w + "drink_station/drink_station.dds", "drink_station.ini", "ANIM", "DRINK");
    b.sheet(w + "drink_station/drink_active.dds", "drink_station.ini", "ANIM", "DRINK_ACTIVE");
    b.sheet(w + "snack_station/snack_station.dds", "snack_station.ini", "ANIM", "SNACK");
    b.sheet(w + "snack_station/snack_active.dds", "snack_station.ini", "ANIM", "SNACK_ACTIVE");
    for (const char* part : {"door_back", "window_back", "window_back1", "window"})
        b.single(w + "drive/" + part + ".dds", 80, 32);
    b.sheet(w + "drive/window_active.dds", "drive.ini", "ANIM", "WINDOW_ACTIVE");
    b.single(w + "drive/car_happy.dds", 96, 48);
    b.single(w + "drive/car_angry.dds", 96, 48);
    // The only world picture marked as a mask.
    b.single(w + "drive/car_mask.dds", 96, 48, true);
    b.sheet(w + "phone/phone_with_handset.dds", "phone.ini", "ANIM", "PHONE_WITH_HANDSET");
    b.sheet(w + "phone/phone_ring.dds", "phone.ini", "ANIM", "PHONE_RING");
    b.sheet(w + "phone/phone_without_handset.dds", "phone.ini", "ANIM", "PHONE_WITHOUT_HANDSET");
    b.single(w + "phone/phone_active.dds", 48, 48);
    b.sheet(w + "phone/progress.dds", "phone.ini", "ANIM", "PROGRESS");
}

}  // namespace

// Appends a line to error for each dropped sheet and never clears it, so any text the caller
// already put there is kept.
std::vector<Asset> allAssets(const std::string& configDir, std::string& error) {
    Builder b;
    addCharacters(b);
    addCommon(b);
    // World picture sets 2 and 3 come with their worlds; world 1 stands in for them until then.
    for (int world = 1; world <= 3; ++world) addWorld(b, "data/game/worlds/" + std::to_string(world) + "/");
    for (const char* path : kWorld1Backgrounds) b.single(path, 800, 600);
    for (const char* path : kWorld1Bars) b.single(path, 336, 48);
    // The bistro before and after its drive-through hatch opens, the grand room by the sea (its
    // hatch open from the first day), and their counters.
    for (const char* path : {"data/game/worlds/2/back/restaurant1.dds", "data/game/worlds/2/back/restaurant2.dds",
                             "data/game/worlds/3/back/restaurant1.dds"})
        b.single(path, 800, 600);
    for (const char* path : {"data/game/worlds/2/back/bar1.dds", "data/game/worlds/3/back/bar1.dds"})
        b.single(path, 336, 48);

    std::vector<Asset> out;
    // Taken by value, so filling in the frame fields and the size touches only the copy pushed to
    // out, not the builder's list.
    for (Asset a : b.list) {
        if (a.isSheet()) {
            // The descriptor file is loaded again for each sheet, even when the previous sheet
            // used the same file.
            const IniFile ini = IniFile::load(configDir + "/" + a.iniFile);
            // The descriptor's NumFrames is one less than the frame count: a value of 7 gives 8
            // frames. A missing key gives -1 + 1 = 0, which the check below rejects.
            a.frames = ini.getInt(a.section, a.prefix + "_NumFrames", -1) + 1;
            a.framesInLine = ini.getInt(a.section, a.prefix + "_FramesInLine", -1);
            a.frameWidth = ini.getInt(a.section, a.prefix + "_FrameWidth", -1);
            a.frameHeight = ini.getInt(a.section, a.prefix + "_FrameHeight", -1);
            // A missing key gives -1 for the three grid values and 0 for the frame count, so any
            // one missing key is enough to drop the sheet.
            if (a.frames <= 0 || a.framesInLine <= 0 || a.frameWidth <= 0 || a.frameHeight <= 0) {
                error +=
                    a.iniFile + " [" + a.section + "] " + a.prefix + ": no complete descriptor for " + a.path + "\n";
                continue;
            }
            // The width is one full row of frames, even when the frame count is smaller than
            // framesInLine.
            a.width = a.framesInLine * a.frameWidth;
            // The number of rows is rounded up. For 8 frames, 3 to a line and frames 40x50, the
            // rows are (8 + 2) / 3 = 3, so the sheet is 120x150.
            a.height = (a.frames + a.framesInLine - 1) / a.framesInLine * a.frameHeight;
        }
        // Single pictures reach this line unchanged, with the size given when they were added.
        out.push_back(a);
    }
    return out;
}

}  // namespace content
