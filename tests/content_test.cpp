// The built content pack: every tuning key and picture the game reads is there, animation sheets
// match their descriptors, the level packs hold days the rules of the game can run, and every
// walk grid lets the waiter reach what it serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/font.h"
#include "game/data/json_value.h"
#include "game/data/level_json.h"
#include "game/data/level_record.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "resources/archive.h"

namespace {

// Reads the built content under TW_BUILD_DIR straight from disk. Where packing matters, it also
// goes through the archive layer after setDataDirectory and resetArchives. catalogueKeys and
// catalogueSheets list what the game expects, and the tests compare those lists with ini files,
// with DDS headers read by ddsSize, and with archivesHold. Level packs are indexed with
// IndexLevelPack and decoded by DecodeDayRecord into Day summaries. These are checked for seating
// and ordering, and for reachability on the 50 by 37 walk grid by a breadth-first search. UTF-16
// XML files are narrowed to the low byte of each code unit before they are scanned for quoted
// data/ paths.
const std::string kBuild = TW_BUILD_DIR;

// Returns the whole file as bytes; a missing file gives an empty string, which later checks treat
// as absent content.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

IniFile config(const std::string& name) { return IniFile::load(kBuild + "/data/config/" + name); }

// ---- Tuning keys of the catalogue --------------------------------------------------------

struct KeySet {
    std::string file, section;
    std::vector<std::string> keys;
};

// Expands each name into its _x and _y keys: pairs({"pnt"}) gives pnt_x and pnt_y.
std::vector<std::string> pairs(std::initializer_list<std::string> names) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(n + "_x"), out.push_back(n + "_y");
    return out;
}
// The range is inclusive: numbered("t", 0, 15) gives t0 through t15, sixteen keys.
std::vector<std::string> numbered(const std::string& stem, int first, int last, const std::string& tail = "") {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(stem + std::to_string(i) + tail);
    return out;
}
void add(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
const std::vector<std::string> kRect = {"rect_left", "rect_top", "rect_right", "rect_bottom"};

// Sets whose keys come from loops are pushed empty and filled through sets.back(), so each loop
// must run straight after its push.
std::vector<KeySet> catalogueKeys() {
    std::vector<KeySet> sets;
    sets.push_back({"action_text.ini", "COLORS", {}});
    for (const char* c : {"order", "food", "pay", "clean"})
        for (const char* k : {"_R", "_G", "_B"}) sets.back().keys.push_back(std::string(c) + "_color" + k);
    sets.push_back({"action_text.ini", "COUNT", {"count_order", "count_food", "count_pay", "count_clean"}});
    sets.push_back({"common.ini", "OFFSET",
                    pairs({"offset_num_plate", "offset_num_table", "offset_vip_table", "offset_fence", "pos_closed",
                           "offset_chair_factor"})});
    // Each endless difficulty has a section of its own in four files, each with sixteen numbered
    // entries, and common.ini adds two speed-up keys.
    for (const char* s : {"ENDLESS_EASY", "ENDLESS_MEDIUM", "ENDLESS_HARD"}) {
        KeySet k{"common.ini", s, {"delay_speed_up", "koef_speed_up"}};
        add(k.keys, numbered("dGoal_", 0, 15));
        sets.push_back(k);
        KeySet pl{"people_list.ini", s, numbered("n", 0, 15)};
        add(pl.keys, numbered("t", 0, 15));
        sets.push_back(pl);
        sets.push_back({"drive.ini", s, numbered("t", 0, 15)});
        sets.push_back({"phone.ini", s, numbered("t", 0, 15)});
    }
    KeySet people{
        "people.ini", "OFFSET",
        pairs({"offset_mood_list", "offset_mood_table", "offset_mood_of_human", "offset_mood_of_table2",
               "offset_mood_of_table4", "offset_mood_of_table6", "offset", "offset_of_chair", "offset_head_of_foot"})};
    add(people.keys, kRect);
    sets.push_back(people);
    sets.push_back({"people.ini", "COLORS", {}});
    for (const char* c : {"nocolor", "red", "green", "blue", "yellow", "purple", "vip"})
        for (const char* k : {"_R", "_G", "_B"}) sets.back().keys.push_back(std::string("color_") + c + k);
    for (const char* t : {"GIRL1", "MAN1", "GIRL2", "MAN2", "VIP1"})
        sets.push_back({"people_time.ini",
                        t,
                        {"dec_mood_stand", "dec_mood_sit", "order_food", "eat_food", "order_snack", "inc_mood_order",
                         "inc_mood_snack", "inc_mood_food", "inc_mood_pay"}});
    sets.push_back({"people_list.ini", "POINTS", {}});
    for (int i = 1; i <= 7; ++i) add(sets.back().keys, pairs({"pnt" + std::to_string(i)}));
    // A table of n seats lists n / 2 numbered chair and plate offsets: 1 for TABLE2, 3 for TABLE6.
    for (int seats : {2, 4, 6}) {
        KeySet t{"tables.ini", "TABLE" + std::to_string(seats),
                 pairs({"offset_point", "offset_flag", "offset_icon_of_table"})};
        for (const char* r : {"rect1_", "rect2_"})
            for (const char* side : {"left", "top", "right", "bottom"}) t.keys.push_back(std::string(r) + side);
        for (int k = 1; k <= seats / 2; ++k)
            add(t.keys, pairs({"offset_chair" + std::to_string(k), "offset_plate" + std::to_string(k)}));
        sets.push_back(t);
    }
    sets.push_back({"items.ini", "OFFSET",
                    pairs({"off_FOOD_to_hand", "off_ORDER_to_hand", "off_SNACK_to_hand", "off_DRINK_to_hand",
                           "off_DIRTY_PLATE_to_hand"})});
    KeySet waiter{"waiter.ini", "OFFSET", pairs({"offset_center"})};
    // Seven animations with two numbered variants each, and left and right offsets for each
    // variant: 28 pairs, 56 keys.
    for (const char* a : {"STAND", "RUN_UP", "RUN_UP_RIGHT", "RUN_DOWN", "RUN_DOWN_LEFT", "RUN_LEFT", "RUN_RIGHT"})
        for (const char* n : {"1", "2"})
            add(waiter.keys, pairs({std::string(a) + n + "_left", std::string(a) + n + "_right"}));
    add(waiter.keys, {"speed", "time_speak"});
    sets.push_back(waiter);
    KeySet drink{"drink_station.ini", "OFFSET", pairs({"pnt", "pos", "offset_flag"})};
    add(drink.keys, kRect);
    drink.keys.push_back("time_complete");
    sets.push_back(drink);
    sets.push_back({"drink_station.ini", "MOOD", {"inc_mood_point"}});
    // The snack station, trash and order board share one key layout.
    for (const char* f : {"snack_station.ini", "trash.ini", "order.ini"}) {
        KeySet k{f, "OFFSET", pairs({"pnt", "pos", "offset_flag"})};
        add(k.keys, kRect);
        sets.push_back(k);
    }
    KeySet podium{"podium.ini", "OFFSET",
                  pairs({"pnt", "pos", "pos_item_1", "pos_item_2", "pos_item_3", "offset_flag"})};
    add(podium.keys, kRect);
    for (int i = 1; i <= 11; ++i) add(podium.keys, pairs({"pos_light_" + std::to_string(i)}));
    for (const char* c : {"start_color_", "middle_color_", "end_color_"})
        for (const char* k : {"R", "G", "B"}) podium.keys.push_back(std::string(c) + k);
    add(podium.keys, {"perc_volume_down", "ready_time", "generic_time", "tolm_song", "time_light_cycle"});
    sets.push_back(podium);
    sets.push_back({"podium.ini", "MOOD", {"inc_mood_point"}});
    KeySet kitchen{"kitchen.ini", "OFFSET", pairs({"bar_pos"})};
    add(kitchen.keys, kRect);
    // Four kitchen places, each with its own point, position and flag offset.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        add(kitchen.keys, pairs({"pnt" + n, "pos" + n, "offset_flag" + n}));
    }
    kitchen.keys.push_back("time_complete");
    sets.push_back(kitchen);
    KeySet cook{"cook.ini", "OFFSET",
                pairs({"pos_pot", "pos_door_refrigerator", "pos_food", "pnt_idle_stand", "pnt_get_order",
                       "pnt_refrigerator", "pnt_board", "pnt_gas"})};
    add(cook.keys, {"speed", "time_cooking"});
    sets.push_back(cook);
    KeySet drive{"drive.ini", "OFFSET",
                 pairs({"pnt", "pos_window_back", "pos_door_back", "pos_window", "pos_car", "pos_drive_num", "pos_icon",
                        "offset_flag", "offset_mood"})};
    add(drive.keys, kRect);
    add(drive.keys, {"pos_car1_y", "pos_car2_y", "speed_drive_up_car", "time_wait_order", "time_wait_food"});
    sets.push_back(drive);
    KeySet phone{"phone.ini", "OFFSET", pairs({"pnt", "pos", "pos_progress", "pos_icon", "offset_flag"})};
    add(phone.keys, kRect);
    add(phone.keys, {"ring_time", "delay_ring"});
    sets.push_back(phone);
    KeySet cat{"cat.ini", "OFFSET", pairs({"start_pos", "end_pos", " off_tail_of_cat"})};
    add(cat.keys, kRect);
    cat.keys.push_back(" speed");
    sets.push_back(cat);
    sets.push_back(
        {"config.ini", "CONFIG", {"AppFolder", "FullScreen", "Depth", "Vsync", "ShowFPS", "ShowLogo", "DebugCheats"}});
    sets.push_back({"language.ini", "Localization", {"CodePage", "Language"}});
    return sets;
}

// Collects every missing key into one message, so a single run reports them all rather than
// stopping at the first.
TEST(ContentPack, EveryTuningKeyOfTheCatalogueIsWritten) {
    std::string missing;
    for (const KeySet& set : catalogueKeys()) {
        const IniFile ini = config(set.file);
        for (const std::string& key : set.keys)
            if (!ini.find(set.section, key)) missing += set.file + " [" + set.section + "] " + key + "\n";
    }
    EXPECT_EQ(missing, "");
}

// Checks the shipped values, not just their presence; the -1 defaults make a missing key fail too.
TEST(ContentPack, ShippedConfigurationHasPlayerDefaults) {
    const IniFile ini = config("config.ini");
    EXPECT_EQ(ini.getString("CONFIG", "AppFolder", ""), "Tumblewick");
    EXPECT_EQ(ini.getInt("CONFIG", "FullScreen", -1), 0);
    EXPECT_EQ(ini.getInt("CONFIG", "ShowLogo", -1), 1);
    EXPECT_EQ(ini.getInt("CONFIG", "ShowFPS", -1), 0);
    EXPECT_EQ(ini.getInt("CONFIG", "DebugCheats", -1), 0);
    EXPECT_EQ(ini.getInt("CONFIG", "Vsync", -1), 1);
    EXPECT_EQ(ini.getInt("CONFIG", "Depth", -1), 32);
}

// ---- Animation descriptors and their sheets ------------------------------------------------

struct Sheet {
    std::string ini, section, prefix, picture;
};

// The animation sheets of one world's picture set (under folder w).
void addWorldSheets(std::vector<Sheet>& s, const std::string& w) {
    s.push_back({"tables.ini", "PLATE", "PLATE", w + "items/plate_anim.dds"});
    s.push_back({"trash.ini", "ANIM", "TRASH", w + "trash/trash.dds"});
    s.push_back({"trash.ini", "ANIM", "ACTIVE_TRASH", w + "trash/trash_active.dds"});
    s.push_back({"order.ini", "ANIM", "ORDER", w + "order/order.dds"});
    s.push_back({"order.ini", "ANIM", "ORDER_ACTIVE", w + "order/order_active.dds"});
    s.push_back({"drink_station.ini", "ANIM", "DRINK", w + "drink_station/drink_station.dds"});
    s.push_back({"drink_station.ini", "ANIM", "DRINK_ACTIVE", w + "drink_station/drink_active.dds"});
    s.push_back({"snack_station.ini", "ANIM", "SNACK", w + "snack_station/snack_station.dds"});
    s.push_back({"snack_station.ini", "ANIM", "SNACK_ACTIVE", w + "snack_station/snack_active.dds"});
    s.push_back({"podium.ini", "ANIM", "PODIUM_GLOW", w + "podium/podium_active.dds"});
    s.push_back({"phone.ini", "ANIM", "PHONE_WITH_HANDSET", w + "phone/phone_with_handset.dds"});
    s.push_back({"phone.ini", "ANIM", "PHONE_WITHOUT_HANDSET", w + "phone/phone_without_handset.dds"});
    s.push_back({"phone.ini", "ANIM", "PHONE_RING", w + "phone/phone_ring.dds"});
    s.push_back({"phone.ini", "ANIM", "PROGRESS", w + "phone/progress.dds"});
    s.push_back({"drive.ini", "ANIM", "WINDOW_ACTIVE", w + "drive/window_active.dds"});
    s.push_back({"cook.ini", "POT", "POT", w + "kitchen/pot.dds"});
    s.push_back({"cook.ini", "REFRIGERATOR", "REFRIGERATOR", w + "kitchen/refr_door.dds"});
}

// Each entry ties an ini section and key prefix to one DDS file. Twins such as a picture and its
// _mask, or the silver and gold coins, share one descriptor and so must have the same frame
// layout.
std::vector<Sheet> catalogueSheets() {
    std::vector<Sheet> s;
    const std::pair<const char*, const char*> standing[] = {
        {"STAND", "stand"},       {"STAND_ANGRY1", "angry"},      {"STAND_ANGRY2", "angry2"},
        {"STAND_HELLO", "hello"}, {"STAND_TO_ANGRY", "to_angry"}, {"STAND_TO_HAPPY", "to_happy"}};
    const std::pair<const char*, const char*> sitting[] = {
        {"SIT", "sit"},         {"SIT_ORDER", "order"},       {"SIT_HELLO", "hello"},      {"SIT_EAT", "eat"},
        {"SIT_DRINK", "drink"}, {"SIT_TO_ANGRY", "to_angry"}, {"SIT_TO_HAPPY", "to_happy"}};
    // For each character: six standing and seven sitting animations, each with a _mask twin, plus
    // two glow sheets under the one SIT_GLOW descriptor.
    for (const char* who : {"girl1", "man1", "girl2", "man2"}) {
        const std::string base = std::string("data/game/characters/") + who + "/";
        for (const auto& [p, f] : standing)
            for (const char* twin : {"", "_mask"})
                s.push_back({"people.ini", p, p, base + "stand/" + f + twin + ".dds"});
        for (const auto& [p, f] : sitting)
            for (const char* twin : {"", "_mask"}) s.push_back({"people.ini", p, p, base + "sit/" + f + twin + ".dds"});
        s.push_back({"people.ini", "SIT_GLOW", "SIT_GLOW", base + "sit/sit_glow.dds"});
        s.push_back({"people.ini", "SIT_GLOW", "SIT_GLOW", base + "sit/sit_mask_glow.dds"});
    }
    s.push_back({"people.ini", "MOOD", "MOOD", "data/game/characters/mood/mood.dds"});
    const std::pair<const char*, const char*> waiter[] = {{"STAND", "stand"},         {"STAND1", "stand1"},
                                                          {"STAND2", "stand2"},       {"TIRED", "stand_tired"},
                                                          {"ENTERTAIN", "entertain"}, {"SPEAK", "speak"}};
    for (const auto& [p, f] : waiter)
        s.push_back({"waiter.ini", "ANIM", p, std::string("data/game/characters/waiter/waiter_") + f + ".dds"});
    const std::pair<const char*, const char*> runs[] = {{"RUN_UP", "up"},     {"RUN_UP_RIGHT", "up_right"},
                                                        {"RUN_DOWN", "down"}, {"RUN_DOWN_LEFT", "down_left"},
                                                        {"RUN_LEFT", "left"}, {"RUN_RIGHT", "right"}};
    // Each run direction has a plain sheet and sheets with suffix 1 and 2, under prefixes such as
    // RUN_UP1.
    for (const auto& [p, f] : runs)
        for (const char* hands : {"", "1", "2"})
            s.push_back({"waiter.ini", "ANIM", std::string(p) + hands,
                         std::string("data/game/characters/waiter/waiter_run_") + f + hands + ".dds"});
    for (const auto& [p, f] :
         {std::pair{"STAND", "stand"}, {"COOKING", "cooking"}, {"RUN_UP", "run_up"}, {"RUN_DOWN", "run_down"}})
        s.push_back({"cook.ini", p, p, std::string("data/game/characters/cook/") + f + ".dds"});
    for (const auto& [p, f] : {std::pair{"MOVE", "move"},
                               {"SIT_DOWN", "sit_down"},
                               {"SIT", "sit"},
                               {"CLICKED", "clicked"},
                               {"STAND_UP", "stand_up"},
                               {"TAIL", "tail"}})
        s.push_back({"cat.ini", p, p, std::string("data/game/characters/cat/") + f + ".dds"});
    for (int world = 1; world <= 3; ++world) addWorldSheets(s, "data/game/worlds/" + std::to_string(world) + "/");
    s.push_back({"game_effect.ini", "COINS", "COINS", "data/game/effects/coin_silver.dds"});
    s.push_back({"game_effect.ini", "COINS", "COINS", "data/game/effects/coin_gold.dds"});
    s.push_back({"game_effect.ini", "GOAL", "GOAL_MESSAGE", "data/game/interface/messages/goal.dds"});
    s.push_back({"game_effect.ini", "EXPERT", "EXPERT_MESSAGE", "data/game/interface/messages/expert.dds"});
    return s;
}

// Width and height of a DDS picture, or (0, 0).
std::pair<int, int> ddsSize(const std::string& path) {
    const std::string bytes = readAll(kBuild + "/" + path);
    if (bytes.size() < 128 || bytes.compare(0, 4, "DDS ") != 0) return {0, 0};
    uint32_t h, w;
    std::memcpy(&h, bytes.data() + 12, 4);
    std::memcpy(&w, bytes.data() + 16, 4);
    return {int(w), int(h)};
}

TEST(ContentPack, SheetsMatchTheirDescriptorsAndPagesHoldWholeRows) {
    for (const Sheet& s : catalogueSheets()) {
        SCOPED_TRACE(s.picture);
        const IniFile ini = config(s.ini);
        // _NumFrames is read as the index of the last frame, so a sheet holds last + 1 frames.
        const int last = ini.getInt(s.section, s.prefix + "_NumFrames", -1);
        const int perLine = ini.getInt(s.section, s.prefix + "_FramesInLine", -1);
        const int fw = ini.getInt(s.section, s.prefix + "_FrameWidth", -1),
                  fh = ini.getInt(s.section, s.prefix + "_FrameHeight", -1);
        // The _Frame and _AnimSpeed keys need only exist; their values are not checked.
        ASSERT_TRUE(ini.find(s.section, s.prefix + "_Frame") && ini.find(s.section, s.prefix + "_AnimSpeed"));
        ASSERT_GE(last, 0);
        ASSERT_GT(perLine, 0);
        ASSERT_GT(fw, 0);
        ASSERT_GT(fh, 0);
        const auto [width, height] = ddsSize(s.picture);
        EXPECT_EQ(width, perLine * fw) << "frames per line = page width / frame width";
        // The rows needed for last + 1 frames, rounded up: last = 6 with 4 per line gives (6 + 4)
        // / 4 = 2 rows.
        EXPECT_EQ(height, (last + perLine) / perLine * fh);
        EXPECT_EQ(width % fh, 0) << "a square page must hold whole rows";
    }
    EXPECT_GE(config("people.ini").getInt("MOOD", "MOOD_NumFrames", -1), 6) << "the mood badge needs frames 0 to 6";
}

TEST(ContentPack, EveryNamedPictureIsInTheArchiveAndOnDisk) {
    std::vector<std::string> names;
    for (const Sheet& s : catalogueSheets()) names.push_back(s.picture);
    const std::string c = "data/game/common/";
    for (const char* n : {"closed", "pointer", "table_vip", "table_vip_active", "table_vip_fence", "drive_num",
                          "drive_num_active", "car1", "car2", "food", "chair_factor2", "chair_factor3", "chair_factor4",
                          "speakers1", "speakers2", "speakers3"})
        names.push_back(c + n + ".dds");
    for (int i = 1; i <= 9; ++i)
        for (const std::string& n : {"table_num" + std::to_string(i), "table_num" + std::to_string(i) + "_active",
                                     "plate_num" + std::to_string(i)})
            names.push_back(c + n + ".dds");
    for (const char* n :
         {"mood/mood_1", "mood/mood_2", "think/order", "think/snack", "think/pay", "think/phone", "think/cloud"})
        names.push_back(std::string("data/game/characters/") + n + ".dds");
    // man2 has foot pictures 0 to 6 and the others 0 to 5, each with a _glow twin.
    for (const char* who : {"girl1", "man1", "girl2", "man2"})
        for (int i = 0; i <= (std::string(who) == "man2" ? 6 : 5); ++i)
            for (const char* twin : {"", "_glow"})
                names.push_back(std::string("data/game/characters/") + who + "/foot/foot_" + std::to_string(i) + twin +
                                ".dds");
    for (int world = 1; world <= 3; ++world) {
        const std::string w = "data/game/worlds/" + std::to_string(world) + "/";
        for (const char* n : {"items/food",
                              "items/drink",
                              "items/snack",
                              "items/dirty_plate",
                              "items/order",
                              "items/food_drive",
                              "items/plate_anim",
                              "items/food_active",
                              "items/food_drive_active",
                              "tables/table2",
                              "tables/table4",
                              "tables/table6",
                              "chairs/chair_glow",
                              "trash/trash",
                              "trash/trash_active",
                              "order/order",
                              "order/order_active",
                              "kitchen/refr_door",
                              "kitchen/pot",
                              "podium/podium_light",
                              "podium/podium",
                              "podium/podium_active",
                              "podium/podium_item1",
                              "podium/podium_item2",
                              "podium/podium_item3",
                              "drink_station/drink_station",
                              "drink_station/drink_active",
                              "snack_station/snack_station",
                              "snack_station/snack_active",
                              "drive/door_back",
                              "drive/window_back",
                              "drive/window_back1",
                              "drive/window",
                              "drive/window_active",
                              "drive/car_happy",
                              "drive/car_angry",
                              "drive/car_mask",
                              "phone/phone_with_handset",
                              "phone/phone_ring",
                              "phone/phone_without_handset",
                              "phone/phone_active",
                              "phone/progress"})
            names.push_back(w + n + ".dds");
        for (int i = 0; i <= 5; ++i) names.push_back(w + "chairs/chair" + std::to_string(i) + ".dds");
    }
    // Pictures named by levels.xml.
    const std::string levels = readAll(kBuild + "/data/config/levels.xml");
    ASSERT_GE(levels.size(), 2u);
    ASSERT_EQ(levels.compare(0, 2, "\xFF\xFE"), 0) << "levels.xml is UTF-16 with a byte-order mark";
    std::string narrow;
    // Keeps the low byte of each little-endian code unit after the byte-order mark, which leaves
    // ASCII paths intact.
    for (size_t i = 2; i + 1 < levels.size(); i += 2) narrow += levels[i];
    // Each occurrence of data/ up to the next double quote counts as a picture path; without a
    // closing quote the path runs to the end of the text.
    for (size_t at = narrow.find("data/"); at != std::string::npos; at = narrow.find("data/", at + 1))
        names.push_back(narrow.substr(at, narrow.find('"', at) - at));

    // Archive lookups need the data directory set and the archive state cleared first; the state
    // is cleared again afterwards so later tests start fresh.
    setDataDirectory(kBuild);
    resetArchives();
    std::string missing;
    for (const std::string& name : names) {
        // A name can be reported twice, once for the disk and once for the archives.
        if (ddsSize(name).first == 0) missing += name + " (file)\n";
        if (!archivesHold(name)) missing += name + " (archive)\n";
    }
    resetArchives();
    EXPECT_EQ(missing, "");
}

// The builder marks the pictures it still draws as labelled placeholders (a tag in the DDS
// header's reserved words); every picture of the game is drawn.
TEST(ContentPack, GamePicturesAreDrawnNotPlaceholders) {
    namespace fs = std::filesystem;
    const fs::path root = kBuild + "/data/game";
    ASSERT_TRUE(fs::is_directory(root));
    std::string placeholders;
    int pictures = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dds") continue;
        ++pictures;
        const std::string header = readAll(entry.path().string()).substr(0, 36);
        // The tag sits in file bytes 32 to 35; files shorter than 36 bytes cannot carry it and are
        // not reported.
        if (header.size() == 36 && header.compare(32, 4, "TWPH") == 0)
            placeholders += entry.path().lexically_relative(root).generic_string() + "\n";
    }
    // Makes sure the walk found the pictures at all, so an empty placeholder list means something.
    EXPECT_GT(pictures, 300);
    EXPECT_EQ(placeholders, "");
}

// The game adds each figure's "_mask" sheet to its picture frame by frame, page by page: both
// must have the same size, and the mask must be opaque wherever the picture is drawn.
TEST(ContentPack, MaskSheetsMatchTheirPictures) {
    std::vector<std::pair<std::string, std::string>> twins;
    for (const Sheet& s : catalogueSheets()) {
        // The base picture is the mask path with _mask removed: stand_mask.dds pairs with
        // stand.dds, and sit_mask_glow.dds with sit_glow.dds.
        const size_t at = s.picture.find("_mask");
        if (at == std::string::npos) continue;
        std::string base = s.picture;
        base.erase(at, 5);
        twins.push_back({base, s.picture});
    }
    // Four characters times (6 standing + 7 sitting + 1 glow) masks gives 56 pairs.
    ASSERT_EQ(twins.size(), 4u * (6 + 7 + 1));
    for (const auto& [picture, mask] : twins) {
        SCOPED_TRACE(mask);
        EXPECT_EQ(ddsSize(picture), ddsSize(mask));
        const std::string a = readAll(kBuild + "/" + picture), b = readAll(kBuild + "/" + mask);
        ASSERT_EQ(a.size(), b.size()) << "both uncompressed 32-bit";
        size_t uncovered = 0;
        // Reads the fourth byte of each 4-byte pixel after the 128-byte header as its alpha. A
        // pixel counts as uncovered when the picture has any alpha there and the mask is less than
        // fully opaque.
        for (size_t i = 128 + 3; i < a.size(); i += 4)
            if (uint8_t(a[i]) > 0 && uint8_t(b[i]) < 255) ++uncovered;
        EXPECT_EQ(uncovered, 0u) << "pixels of the picture that the mask would thin out";
    }
}

// Every picture and font that the in-game interface's layouts name is built and packed.
TEST(ContentPack, InGameLayoutsNameOnlyBuiltPictures) {
    std::vector<std::string> names;
    for (const char* file : {"gameinterface.xml", "panel_start.xml", "panel_esc.xml", "panel_levelcompleted.xml",
                             "panel_upgrade.xml", "hints.xml"}) {
        const std::string bytes = readAll(kBuild + "/data/config/" + file);
        ASSERT_GE(bytes.size(), 2u) << file;
        std::string narrow;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) narrow += bytes[i];
        // Only quoted values that start with data/ are taken, without their quotes; the file's
        // first two bytes are skipped unchecked.
        for (size_t at = narrow.find("\"data/"); at != std::string::npos; at = narrow.find("\"data/", at + 1))
            names.push_back(narrow.substr(at + 1, narrow.find('"', at + 1) - at - 1));
    }
    ASSERT_GT(names.size(), 20u);
    setDataDirectory(kBuild);
    resetArchives();
    std::string missing;
    for (const std::string& name : names) {
        // Names that are not DDS, such as font tables, are checked only in the archives, since
        // ddsSize would report them as absent.
        const bool picture = name.size() > 4 && name.compare(name.size() - 4, 4, ".dds") == 0;
        if (picture && ddsSize(name).first == 0) missing += name + " (file)\n";
        if (!archivesHold(name)) missing += name + " (archive)\n";
    }
    resetArchives();
    EXPECT_EQ(missing, "");
}

// ---- Fonts -------------------------------------------------------------------------------------

// Both game fonts are built, packed and hold every character their texts use: the digits of
// the scores and every character of the texts in game_texts.xml.
TEST(ContentPack, FontsHoldEveryCharacterOfTheirTexts) {
    const std::string texts = readAll(kBuild + "/data/config/game_texts.xml");
    ASSERT_GE(texts.size(), 2u);
    std::string narrow;
    for (size_t i = 2; i + 1 < texts.size(); i += 2) narrow += texts[i];
    // The score digits and signs are always required, whatever the texts contain.
    std::string used = "0123456789+-x ";
    // Gathers every character between double quotes in each element, up to its first />; repeated
    // characters do no harm.
    for (const char* element : {"<FlyScore", "<ActionTexts"}) {
        const size_t start = narrow.find(element);
        ASSERT_NE(start, std::string::npos) << element;
        const size_t end = narrow.find("/>", start);
        bool quoted = false;
        for (size_t i = start; i < end; ++i) {
            if (narrow[i] == '"')
                quoted = !quoted;
            else if (quoted)
                used += narrow[i];
        }
    }
    setDataDirectory(kBuild);
    resetArchives();
    for (const char* name : {"font_flyscore", "font_action_text"}) {
        SCOPED_TRACE(name);
        const std::string table = "data/game/interface/" + std::string(name) + ".ufpt";
        const std::string picture = "data/game/interface/" + std::string(name) + ".dds";
        EXPECT_TRUE(archivesHold(table) && archivesHold(picture));
        const std::string bytes = readAll(kBuild + "/" + table);
        cFont font;
        ASSERT_TRUE(font.readTable(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        // Each narrowed byte is looked up as the code point of the same value.
        for (char c : used) EXPECT_NE(font.findGlyph(char16_t(uint8_t(c))), kNoGlyph) << "no glyph for '" << c << "'";
        const auto [width, height] = ddsSize(picture);
        // Glyph cells fill rows and the count is rounded up: 95 glyphs at 16 per row need (95 +
        // 15) / 16 = 6 rows.
        const int rows = (int(font.glyphs().size()) + font.cellsPerRow() - 1) / font.cellsPerRow();
        EXPECT_EQ(width, font.cellWidth() * font.cellsPerRow());
        EXPECT_EQ(height, font.cellHeight() * rows);
    }
    resetArchives();
}

// ---- Level packs -----------------------------------------------------------------------------

// The fields of a day record that the content must get right, read by the game's own decoder.
struct Day {
    // The counts are kept as stored, while the vectors hold at most what the record can carry.
    int daySeconds = 0, tableCount = 0, groupCount = 0;
    bool podium = false, drink = false, snack = false, phone = false, drive = false;
    struct Table {
        int placed, seats, column, row;
    };
    struct Group {
        int people, arrival, wish1, wish2;
    };
    std::vector<Table> tables;
    std::vector<Group> groups;
    std::vector<std::pair<int, int>> calls;  // size, table
    std::vector<int> cars;
    std::vector<uint8_t> grid;
};

Day dayOf(const DayRecord& r) {
    Day d;
    d.daySeconds = r.daySeconds;
    d.podium = r.hasPodium != 0, d.drink = r.hasDrinkStation != 0, d.snack = r.hasSnackStation != 0;
    d.tableCount = r.tableCount;
    // The loop is clamped to kRecordTables so a larger stored count never reads past the record's
    // array; tableCount itself stays raw so the test can bound it.
    for (int t = 0; t < std::min<int>(r.tableCount, kRecordTables); ++t)
        d.tables.push_back({r.tables[t].placed, r.tables[t].seats, r.tables[t].column, r.tables[t].row});
    d.groupCount = r.groupCount;
    for (int g = 0; g < std::min<int>(r.groupCount, kRecordGroups); ++g)
        d.groups.push_back({r.groups[g].people, r.groups[g].arrival, r.groups[g].wish1, r.groups[g].wish2});
    d.grid.assign(r.walkGrid, r.walkGrid + kWalkGridSize);
    d.phone = r.hasPhone != 0;
    // A call slot of size 0 and a car slot of 0 seconds count as unused and are dropped.
    for (const CallRecord& c : r.calls)
        if (c.size) d.calls.push_back({c.size, c.table});
    d.drive = r.hasDrive != 0;
    for (const CarRecord& c : r.cars)
        if (c.seconds) d.cars.push_back(c.seconds);
    return d;
}

// One DayRecord is allocated and reused for each offset that IndexLevelPack finds; dayOf copies
// out what the tests need before the next decode overwrites it.
std::vector<Day> readPack(const std::string& path) {
    const std::string b = readAll(kBuild + "/" + path);
    const auto* bytes = reinterpret_cast<const uint8_t*>(b.data());
    std::vector<Day> days;
    auto record = std::make_unique<DayRecord>();
    for (const size_t offset : IndexLevelPack(bytes, b.size()).recordOffsets) {
        DecodeDayRecord(bytes + offset, *record);
        days.push_back(dayOf(*record));
    }
    return days;
}

// A point of a tuning file as a (column, row) cell; a missing key reads as -1.
std::pair<int, int> cellOf(const std::string& ini, const std::string& section, const std::string& stem) {
    const IniFile f = config(ini);
    return {f.getInt(section, stem + "_x", -1), f.getInt(section, stem + "_y", -1)};
}

// Breadth-first search over the walk grid; the goal may itself be blocked (an object's cell).
bool reachable(const std::vector<uint8_t>& grid, std::pair<int, int> from, std::pair<int, int> to) {
    std::vector<bool> seen(1850, false);
    std::deque<std::pair<int, int>> todo{from};
    seen[from.second * 50 + from.first] = true;
    while (!todo.empty()) {
        auto [c, r] = todo.front();
        todo.pop_front();
        if (std::pair{c, r} == to) return true;
        for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nc = c + dc, nr = r + dr;
            if (nc < 0 || nc >= 50 || nr < 0 || nr >= 37 || seen[nr * 50 + nc]) continue;
            if (grid[nr * 50 + nc] && std::pair{nc, nr} != to) continue;
            seen[nr * 50 + nc] = true;
            todo.push_back({nc, nr});
        }
    }
    return false;
}

struct PackCase {
    const char* path;
    int days;
    const char* plan;  // folder of the day sources in the build
};

// Makes test output name each parameter by its pack path.
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.path; }

class LevelPacks : public ::testing::TestWithParam<PackCase> {};

TEST_P(LevelPacks, DaysFollowTheRulesAndTheWaiterReachesEveryServiceCell) {
    const std::vector<Day> days = readPack(GetParam().path);
    ASSERT_EQ(int(days.size()), GetParam().days);
    // The drink station's point is where every reachability search starts.
    const auto drink = cellOf("drink_station.ini", "OFFSET", "pnt");
    for (size_t i = 0; i < days.size(); ++i) {
        const Day& d = days[i];
        SCOPED_TRACE(std::string(GetParam().path) + " day " + std::to_string(i));
        EXPECT_LE(d.tableCount, 9);
        EXPECT_GT(d.groupCount, 0);
        for (size_t g = 1; g < d.groups.size(); ++g)
            EXPECT_LE(d.groups[g - 1].arrival, d.groups[g].arrival) << "groups in arrival order";
        int biggest = 0;
        // Only tables with placed == 1 count: tables of 2 and 4 seats plus an unplaced 6 give a
        // largest of 4.
        for (const Day::Table& t : d.tables) biggest = std::max(biggest, t.placed == 1 ? t.seats : 0);
        for (const Day::Group& g : d.groups) EXPECT_LE(g.people, biggest) << "every group fits some table";
        for (const Day::Table& t : d.tables) EXPECT_TRUE(t.seats == 2 || t.seats == 4 || t.seats == 6);
        if (!d.snack) {
            for (const Day::Group& g : d.groups)
                EXPECT_FALSE(g.wish1 || g.wish2) << "snack wishes need the snack station";
        }

        // The service cells checked for each day: fixed objects from their ini files, optional
        // ones only when the day has them, and each table's own column and row.
        std::vector<std::pair<std::string, std::pair<int, int>>> targets = {
            {"order board", cellOf("order.ini", "OFFSET", "pnt")}, {"trash", cellOf("trash.ini", "OFFSET", "pnt")}};
        for (int p = 1; p <= 4; ++p)
            targets.push_back({"kitchen place", cellOf("kitchen.ini", "OFFSET", "pnt" + std::to_string(p))});
        if (d.snack) targets.push_back({"snack station", cellOf("snack_station.ini", "OFFSET", "pnt")});
        if (d.podium) targets.push_back({"podium", cellOf("podium.ini", "OFFSET", "pnt")});
        if (d.phone) targets.push_back({"phone", cellOf("phone.ini", "OFFSET", "pnt")});
        if (d.drive) targets.push_back({"drive-through", cellOf("drive.ini", "OFFSET", "pnt")});
        for (size_t t = 0; t < d.tables.size(); ++t)
            targets.push_back({"table " + std::to_string(t + 1), {d.tables[t].column, d.tables[t].row}});
        for (const auto& [name, cell] : targets) {
            // The cell must be free in the grid itself, even though reachable would accept a
            // blocked goal.
            EXPECT_EQ(d.grid[cell.second * 50 + cell.first], 0) << name << " is served from a walkable cell";
            EXPECT_TRUE(reachable(d.grid, drink, cell)) << "the waiter cannot reach the " << name;
        }
        // Chairs stand on cells of their own table's footprint: blocked, and no service cell.
        const IniFile tables = config("tables.ini");
        for (const Day::Table& t : d.tables) {
            const std::string section = "TABLE" + std::to_string(t.seats);
            // Chair positions are worked out in pixels from the centre of the table's cell. Column
            // 10 gives 10 * 16 + 8 = 168, less the table's point offset. Each chair's x offset is
            // then mirrored left and right, and the result is divided back into 16-pixel cells.
            const int cx = t.column * 16 + 8 - tables.getInt(section, "offset_point_x", 0);
            const int cy = t.row * 16 + 8 - tables.getInt(section, "offset_point_y", 0);
            for (int k = 1; k <= t.seats / 2; ++k)
                for (int side : {1, -1}) {
                    const int x = cx + side * tables.getInt(section, "offset_chair" + std::to_string(k) + "_x", 0);
                    const int y = cy + tables.getInt(section, "offset_chair" + std::to_string(k) + "_y", 0);
                    // Integer division maps pixels to cells; a chair outside the 50 by 37 grid
                    // stops the test for this pack.
                    const int col = x / 16, row = y / 16;
                    ASSERT_TRUE(col >= 0 && col < 50 && row >= 0 && row < 37);
                    EXPECT_NE(d.grid[row * 50 + col], 0)
                        << "a chair of table at (" << t.column << ", " << t.row << ") on a walkable cell";
                    for (const auto& [name, cell] : targets)
                        EXPECT_NE(std::pair(col, row), cell) << "a chair on the " << name << "'s cell";
                }
        }
    }
}

TEST_P(LevelPacks, EveryRecordDumpsToItsSource) {
    const std::string pack = readAll(kBuild + "/" + GetParam().path);
    const PackIndex index = IndexLevelPack(reinterpret_cast<const uint8_t*>(pack.data()), pack.size());
    // An empty problem string means the index was built without complaint.
    ASSERT_EQ(index.problem, "");
    ASSERT_EQ(int(index.recordOffsets.size()), GetParam().days);
    for (int i = 0; i < GetParam().days; ++i) {
        char name[32];
        // Sources are named day00.json, day01.json and so on in the plan's folder.
        std::snprintf(name, sizeof name, "/day%02d.json", i);
        const JsonParseResult source = ParseJson(readAll(kBuild + "/content-build/levels/" + GetParam().plan + name));
        ASSERT_TRUE(source.value) << name << ": " << source.error;
        auto fromSource = std::make_unique<DayRecord>(), fromPack = std::make_unique<DayRecord>();
        std::string error;
        ASSERT_TRUE(DayRecordFromJson(*source.value, *fromSource, error)) << name << ": " << error;
        DecodeDayRecord(reinterpret_cast<const uint8_t*>(pack.data()) + index.recordOffsets[i], *fromPack);
        // Both records are compared as the JSON text that DayRecordToJson writes, so any field
        // that differs shows up in the failure message.
        EXPECT_EQ(DayRecordToJson(*fromPack).write(), DayRecordToJson(*fromSource).write()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packs, LevelPacks,
    ::testing::Values(PackCase{"packs/1/0.qlp", 20, "world1"}, PackCase{"packs/2/0.qlp", 20, "world2"},
                      PackCase{"packs/3/0.qlp", 20, "world3"}, PackCase{"packs/1/endless.qlp", 1, "endless1"},
                      PackCase{"packs/2/endless.qlp", 1, "endless2"}, PackCase{"packs/3/endless.qlp", 1, "endless3"}));

TEST(ContentPack, TutorialDaysHaveWhatTheirHintsWaitFor) {
    const std::vector<Day> days = readPack("packs/1/0.qlp");
    ASSERT_EQ(days.size(), 20u);
    const Day& d0 = days[0];
    ASSERT_EQ(d0.tableCount, 2);
    EXPECT_FALSE(d0.drink || d0.snack || d0.podium || d0.phone || d0.drive);
    EXPECT_TRUE(d0.calls.empty() && d0.cars.empty());
    ASSERT_GE(d0.groupCount, 3);
    // The first group is a single guest who fits the second table, and the next two groups must
    // fit either table.
    EXPECT_EQ(d0.groups[0].people, 1);
    EXPECT_LE(d0.groups[0].people, d0.tables[1].seats);
    for (int g = 1; g <= 2; ++g) EXPECT_LE(d0.groups[g].people, std::min(d0.tables[0].seats, d0.tables[1].seats));
    for (const Day::Group& g : d0.groups) EXPECT_FALSE(g.wish1 || g.wish2);

    const Day& d9 = days[9];
    EXPECT_TRUE(d9.drive);
    EXPECT_FALSE(d9.cars.empty());

    const Day& d11 = days[11];
    EXPECT_TRUE(d11.phone);
    ASSERT_GE(d11.tableCount, 2);
    EXPECT_EQ(d11.tables[1].placed, 1);
    ASSERT_FALSE(d11.calls.empty());
    // The first call names table 2, which this test reads as tables[1]; that table must be placed
    // and have room for the caller's party.
    EXPECT_EQ(d11.calls[0].second, 2);
    EXPECT_LE(d11.calls[0].first, d11.tables[1].seats);

    const Day& d12 = days[12];
    EXPECT_TRUE(d12.podium);
    const double ready = config("podium.ini").getInt("OFFSET", "ready_time", 0);
    // With ready_time from podium.ini, the podium must be ready a minute before the last 35
    // seconds begin.
    EXPECT_LT(ready + 60, d12.daySeconds - 35) << "the podium is ready well before the last 35 seconds";
    EXPECT_GE(d12.groups.back().arrival, d12.daySeconds - 40) << "guests still arrive for the last 35 seconds";

    const Day& d16 = days[16];
    ASSERT_EQ(d16.tableCount, 4);
    EXPECT_TRUE(d16.calls.empty() && d16.cars.empty());
    ASSERT_GE(d16.groupCount, 4);
    // Starts at 6, the largest allowed table, and drops to the smallest table of the day.
    int smallest = 6;
    for (const Day::Table& t : d16.tables) smallest = std::min(smallest, t.seats);
    for (int g = 0; g < 4; ++g) {
        // The first four groups arrive together, and each fits any of the day's tables.
        EXPECT_EQ(d16.groups[g].arrival, d16.groups[0].arrival);
        EXPECT_LE(d16.groups[g].people, smallest);
        EXPECT_FALSE(d16.groups[g].wish1 || d16.groups[g].wish2);
    }
    EXPECT_GT(d16.groups[4].arrival, d16.groups[0].arrival);
}

TEST(ContentPack, QueuePlacesAndTheCooksRoundSuitTheirMovement) {
    const IniFile list = config("people_list.ini");
    // pnt1 to pnt7 share one column, and each point's y is greater than the next point's.
    for (int i = 1; i < 7; ++i) {
        const std::string a = "pnt" + std::to_string(i), b = "pnt" + std::to_string(i + 1);
        EXPECT_EQ(list.getInt("POINTS", a + "_x", -1), list.getInt("POINTS", b + "_x", -2)) << "one column";
        EXPECT_GT(list.getInt("POINTS", a + "_y", 0), list.getInt("POINTS", b + "_y", 0)) << a << " lower than " << b;
    }
    const IniFile cook = config("cook.ini");
    const char* round[] = {"pnt_idle_stand", "pnt_get_order", "pnt_refrigerator", "pnt_board", "pnt_gas"};
    // Consecutive stops of the cook's round never share a y, including the wrap from pnt_gas back
    // to pnt_idle_stand.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(cook.getInt("OFFSET", std::string(round[i]) + "_y", 0),
                  cook.getInt("OFFSET", std::string(round[(i + 1) % 5]) + "_y", 0));
}

}  // namespace
