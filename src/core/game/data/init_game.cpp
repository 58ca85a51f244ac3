/*
 * Reads the game's tuning from the ini and XML files under data/config into the global Tuning and
 * Anims, and keeps the lists of picture paths that CInitGame acquires from and releases to the
 * resource manager. Load preloads every config XML and then runs LoadTuning, which calls the
 * per-file readers, reads the animation descriptors and rebuilds the asset lists. LoadGameTexts,
 * LoadCustomerTimings and LoadEndlessTuning later overwrite parts of Tuning. LoadWorldSkin
 * switches the folder that WorldPicture builds paths from and acquires that world's pictures.
 * AcquireGameAssets and LoadFonts use the lists BuildAssetNames fills, so Load, or LoadGameTexts,
 * must run before them.
 */
#include "game/data/init_game.h"

#include "base/log.h"
#include "engine/font.h"
#include "game/data/tuning_anims.h"
#include "game/data/tuning_file.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "platform/files.h"
#include "resources/file_block.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "ui/cursor.h"

#include <dirent.h>
#include <algorithm>
#include <memory>

// Shared by every reader in this file; each reader overwrites only its own fields, so a field no
// reader touches keeps whatever value it had before.
GameTuning Tuning;
// Replaced wholesale at the start of ReadAnimations, so a reload never keeps descriptors from an
// earlier run.
GameAnims Anims;

namespace {
// The world folder of the day being built; objects name their pictures from it.
std::string currentWorldFolder = "data/game/worlds/1/";
}  // namespace

// Joins the current world folder with a relative name; before any LoadWorldSkin it is world 1's
// folder. After LoadWorldSkin(2), WorldPicture("pot.dds") gives "data/game/worlds/2/pot.dds".
std::string WorldPicture(const char* name) { return currentWorldFolder + name; }

// Multiplies the customer mood and snack times and the drive waits in place, so a second call
// applies kRelaxedPatience twice; LoadCustomerTimings rewrites all of these fields from the files,
// which undoes it.
void relaxPatience(GameTuning& tuning) {
    for (CustomerTiming& t : tuning.customers) {
        t.decMoodStand *= kRelaxedPatience;
        t.decMoodSit *= kRelaxedPatience;
        t.orderSnack *= kRelaxedPatience;
    }
    tuning.drive.timeWaitOrder *= kRelaxedPatience;
    tuning.drive.timeWaitFood *= kRelaxedPatience;
}

// The indices 0, 1 and 2 follow the TABLE2, TABLE4 and TABLE6 order used by readTables; any other
// seat count, such as 3, gets nullptr, which callers must check.
const TableTuning* TableTuningFor(int seats) {
    switch (seats) {
        case 2: return &Tuning.tables[0];
        case 4: return &Tuning.tables[1];
        case 6: return &Tuning.tables[2];
        default: return nullptr;
    }
}

namespace {

// Indexed by waiter animation number. It serves as the key prefix for the hand offsets in
// readWaiter and for the ANIM descriptors in WaiterAnimationsFrom, and WaiterAnimationPrefix hands
// it out. The picture list in BuildAssetNames is built in its own direction order, so these
// indices do not address that list.
const char* const kWaiterPrefixes[kWaiterAnimations] = {
    "STAND",        "STAND1",        "STAND2",        "TIRED",         "ENTERTAIN",      "SPEAK",
    "RUN_UP",       "RUN_UP1",       "RUN_UP2",       "RUN_DOWN",      "RUN_DOWN1",      "RUN_DOWN2",
    "RUN_LEFT",     "RUN_LEFT1",     "RUN_LEFT2",     "RUN_RIGHT",     "RUN_RIGHT1",     "RUN_RIGHT2",
    "RUN_UP_RIGHT", "RUN_UP_RIGHT1", "RUN_UP_RIGHT2", "RUN_DOWN_LEFT", "RUN_DOWN_LEFT1", "RUN_DOWN_LEFT2"};

// Section names of people_time.ini, indexed by customer type in LoadCustomerTimings.
const char* const kCustomerSections[kCustomerTypes] = {"GIRL1", "MAN1", "GIRL2", "MAN2", "VIP1"};
// Forms the people.ini keys "color_" + name; for example, index 1 reads color_red into colours[1].
const char* const kColourNames[kColourCount] = {"nocolor", "red", "green", "blue", "yellow", "purple", "vip"};
// Forms the items.ini keys off_<NAME>_to_hand; for example, index 3 reads off_DIRTY_PLATE_to_hand.
const char* const kItemNames[kItemKinds] = {"FOOD", "DRINK", "SNACK", "DIRTY_PLATE", "ORDER"};

// Looks the file up through the resource manager rather than opening it directly. A null block is
// logged once and returns nullptr, which each caller takes as a reason to leave its texts as they
// are. The returned node is owned by the caller and freed when its unique_ptr goes out of scope.
std::unique_ptr<cXmlNode> readConfigXml(const std::string& name) {
    const std::string path = "data/config/" + name;
    FileBlock* block = Services->resources.getFileBlock(path);
    if (!block) {
        logWrite("%s is missing or empty: its texts stay empty\n", path.c_str());
        return nullptr;
    }
    return std::make_unique<cXmlNode>(*block, path);
}

// The names of data/config that end in ".xml", sorted so every run reads them in one order.
std::vector<std::string> listConfigXml() {
    // Only file names are collected, not full paths; callers prefix "data/config/" themselves.
    std::vector<std::string> names;
    DIR* folder = ::opendir(dataPath("data/config").c_str());
    // An unreadable folder yields an empty list, so PreloadConfigXml then does nothing.
    if (!folder) return names;
    while (dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        // The size test skips a name that is only ".xml". The comparison is case-sensitive, so a
        // name ending in ".XML" is not listed.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) names.push_back(name);
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Drink, snack, trash and order stations share these four [OFFSET] keys; readStations adds the
// drink station's extra values after this call.
void readStation(const TuningFile& f, StationTuning& s) {
    s.rect = f.rect("OFFSET");
    s.pnt = f.cell("OFFSET", "pnt");
    s.pos = f.point("OFFSET", "pos");
    s.offsetFlag = f.point("OFFSET", "offset_flag");
}

void readCommon() {
    TuningFile f("common.ini");
    CommonTuning& c = Tuning.common;
    c.offsetNumPlate = f.point("OFFSET", "offset_num_plate");
    c.offsetNumTable = f.point("OFFSET", "offset_num_table");
    c.offsetVipTable = f.point("OFFSET", "offset_vip_table");
    c.offsetFence = f.point("OFFSET", "offset_fence");
    c.posClosed = f.point("OFFSET", "pos_closed");
    c.offsetChairFactor = f.point("OFFSET", "offset_chair_factor");
}

// StreakTarget indices 0 to 3 follow the key order here: order, food, pay, clean. Each read passes
// 100 as its third argument.
void readActionCounts() {
    TuningFile f("action_text.ini");
    const char* keys[4] = {"count_order", "count_food", "count_pay", "count_clean"};
    for (int i = 0; i < 4; ++i) StreakTarget[i] = f.integer("COUNT", keys[i], 100);
}

void readPeople() {
    TuningFile f("people.ini");
    PeopleTuning& p = Tuning.people;
    p.offsetMoodList = f.point("OFFSET", "offset_mood_list");
    p.offsetMoodTable = f.point("OFFSET", "offset_mood_table");
    p.offsetMoodOfHuman = f.point("OFFSET", "offset_mood_of_human");
    p.offsetMoodOfTable2 = f.point("OFFSET", "offset_mood_of_table2");
    p.offsetMoodOfTable4 = f.point("OFFSET", "offset_mood_of_table4");
    p.offsetMoodOfTable6 = f.point("OFFSET", "offset_mood_of_table6");
    p.offset = f.point("OFFSET", "offset");
    p.rect = f.rect("OFFSET");
    p.offsetOfChair = f.point("OFFSET", "offset_of_chair");
    p.offsetHeadOfFoot = f.point("OFFSET", "offset_head_of_foot");
    for (int i = 0; i < kColourCount; ++i) p.colours[i] = f.rgb("COLORS", std::string("color_") + kColourNames[i]);
}

// Reads the keys pnt1 to pnt7 into queuePoints[0] to queuePoints[6].
void readQueuePoints() {
    TuningFile f("people_list.ini");
    for (int i = 0; i < 7; ++i) Tuning.queuePoints[i] = f.integerPoint("POINTS", "pnt" + std::to_string(i + 1));
}

// The size index 0, 1, 2 stands for 2, 4 and 6 seats, the same order TableTuningFor uses.
void readTables() {
    TuningFile f("tables.ini");
    const char* sections[3] = {"TABLE2", "TABLE4", "TABLE6"};
    for (int size = 0; size < 3; ++size) {
        TableTuning& t = Tuning.tables[size];
        t.rectFree = f.rect(sections[size], "rect1");
        t.rectBusy = f.rect(sections[size], "rect2");
        t.offsetPoint = f.point(sections[size], "offset_point");
        t.offsetFlag = f.point(sections[size], "offset_flag");
        t.offsetIconOfTable = f.point(sections[size], "offset_icon_of_table");
        // Reads size + 1 chair and plate offsets: TABLE2 reads offset_chair1 only, while TABLE6
        // reads offset_chair1 to offset_chair3. Slots beyond that keep their earlier values.
        for (int k = 0; k <= size; ++k) {
            t.offsetChair[k] = f.point(sections[size], "offset_chair" + std::to_string(k + 1));
            t.offsetPlate[k] = f.point(sections[size], "offset_plate" + std::to_string(k + 1));
        }
    }
}

void readItems() {
    TuningFile f("items.ini");
    for (int i = 0; i < kItemKinds; ++i)
        Tuning.itemHandOffset[i] = f.point("OFFSET", std::string("off_") + kItemNames[i] + "_to_hand");
}

// Only the animations whose prefix ends in 1 or 2 have hand offsets. RUN_UP1, for example, reads
// RUN_UP1_left and RUN_UP1_right, while STAND and RUN_UP leave their slots untouched.
void readWaiter() {
    TuningFile f("waiter.ini");
    WaiterTuning& w = Tuning.waiter;
    for (int a = 0; a < kWaiterAnimations; ++a) {
        const std::string prefix = kWaiterPrefixes[a];
        const char last = prefix.back();
        if (last != '1' && last != '2') continue;  // the other animations carry nothing
        w.handLeft[a] = f.point("OFFSET", prefix + "_left");
        w.handRight[a] = f.point("OFFSET", prefix + "_right");
    }
    w.offsetCenter = f.point("OFFSET", "offset_center");
    // LoadCustomerTimings reads speed and time_speak again and checks that speed is positive.
    w.speed = f.real("OFFSET", "speed");
    w.timeSpeak = f.seconds("OFFSET", "time_speak");
}

// The drink station also gets a completion time and a mood bonus from its file. The other three
// stations get only the shared geometry, each from a temporary TuningFile.
void readStations() {
    TuningFile drink("drink_station.ini");
    readStation(drink, Tuning.drink);
    Tuning.drink.timeComplete = drink.seconds("OFFSET", "time_complete");
    Tuning.drink.incMoodPoint = drink.integer("MOOD", "inc_mood_point");
    readStation(TuningFile("snack_station.ini"), Tuning.snack);
    readStation(TuningFile("trash.ini"), Tuning.trash);
    readStation(TuningFile("order.ini"), Tuning.order);
}

void readPodium() {
    TuningFile f("podium.ini");
    PodiumTuning& p = Tuning.podium;
    p.rect = f.rect("OFFSET");
    p.percVolumeDown = f.integer("OFFSET", "perc_volume_down");
    p.pnt = f.cell("OFFSET", "pnt");
    p.pos = f.point("OFFSET", "pos");
    // Three item positions (pos_item_1 to pos_item_3) and eleven lights (pos_light_1 to
    // pos_light_11) go into zero-based arrays.
    for (int i = 0; i < 3; ++i) p.posItem[i] = f.point("OFFSET", "pos_item_" + std::to_string(i + 1));
    p.offsetFlag = f.point("OFFSET", "offset_flag");
    for (int i = 0; i < 11; ++i) p.posLight[i] = f.point("OFFSET", "pos_light_" + std::to_string(i + 1));
    p.startColour = f.rgb("OFFSET", "start_color");
    p.middleColour = f.rgb("OFFSET", "middle_color");
    p.endColour = f.rgb("OFFSET", "end_color");
    p.readyTime = f.seconds("OFFSET", "ready_time");
    p.genericTime = f.seconds("OFFSET", "generic_time");
    p.tolmSong = f.seconds("OFFSET", "tolm_song");
    p.timeLightCycle = f.seconds("OFFSET", "time_light_cycle");
    // The mood bonus passes 1 as its third argument, unlike the other podium values.
    p.incMoodPoint = f.integer("MOOD", "inc_mood_point", 1);
}

void readKitchen() {
    TuningFile f("kitchen.ini");
    KitchenTuning& k = Tuning.kitchen;
    k.barPos = f.point("OFFSET", "bar_pos");
    k.rect = f.rect("OFFSET");
    // Four numbered kitchen spots share one section; spot i reads the keys ending in i + 1.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        k.pnt[i] = f.cell("OFFSET", "pnt" + n);
        k.pos[i] = f.point("OFFSET", "pos" + n);
        k.offsetFlag[i] = f.point("OFFSET", "offset_flag" + n);
    }
    k.timeComplete = f.seconds("OFFSET", "time_complete");
}

void readCook() {
    TuningFile f("cook.ini");
    CookTuning& c = Tuning.cook;
    c.posPot = f.point("OFFSET", "pos_pot");
    c.posDoorRefrigerator = f.point("OFFSET", "pos_door_refrigerator");
    c.posFood = f.point("OFFSET", "pos_food");
    c.pntIdleStand = f.integerPoint("OFFSET", "pnt_idle_stand");
    c.pntGetOrder = f.integerPoint("OFFSET", "pnt_get_order");
    c.pntRefrigerator = f.integerPoint("OFFSET", "pnt_refrigerator");
    c.pntBoard = f.integerPoint("OFFSET", "pnt_board");
    c.pntGas = f.integerPoint("OFFSET", "pnt_gas");
    c.speed = f.real("OFFSET", "speed");
    c.timeCooking = f.seconds("OFFSET", "time_cooking");
}

void readDrive() {
    TuningFile f("drive.ini");
    DriveTuning& d = Tuning.drive;
    d.rect = f.rect("OFFSET");
    d.pnt = f.cell("OFFSET", "pnt");
    d.posWindowBack = f.point("OFFSET", "pos_window_back");
    d.posDoorBack = f.point("OFFSET", "pos_door_back");
    d.posWindow = f.point("OFFSET", "pos_window");
    d.posCar = f.point("OFFSET", "pos_car");
    d.posCar1Y = f.real("OFFSET", "pos_car1_y");
    d.posCar2Y = f.real("OFFSET", "pos_car2_y");
    d.posDriveNum = f.point("OFFSET", "pos_drive_num");
    d.posIcon = f.point("OFFSET", "pos_icon");
    d.offsetFlag = f.point("OFFSET", "offset_flag");
    d.offsetMood = f.point("OFFSET", "offset_mood");
    d.speedDriveUpCar = f.real("OFFSET", "speed_drive_up_car");
    d.timeWaitOrder = f.seconds("OFFSET", "time_wait_order");
    d.timeWaitFood = f.seconds("OFFSET", "time_wait_food");
}

void readPhone() {
    TuningFile f("phone.ini");
    PhoneTuning& p = Tuning.phone;
    p.rect = f.rect("OFFSET");
    p.pnt = f.cell("OFFSET", "pnt");
    p.pos = f.point("OFFSET", "pos");
    p.posProgress = f.point("OFFSET", "pos_progress");
    p.posIcon = f.point("OFFSET", "pos_icon");
    p.offsetFlag = f.point("OFFSET", "offset_flag");
    p.ringTime = f.seconds("OFFSET", "ring_time");
    p.delayRing = f.seconds("OFFSET", "delay_ring");
}

// The cat's tail offset and speed are written in the file with a leading space.
void readCat() {
    TuningFile f("cat.ini");
    CatTuning& c = Tuning.cat;
    c.rect = f.rect("OFFSET");
    c.startPos = f.point("OFFSET", "start_pos");
    c.endPos = f.point("OFFSET", "end_pos");
    c.offTailOfCat = f.point("OFFSET", " off_tail_of_cat");
    c.speed = f.real("OFFSET", " speed");
}

// If the XML or its FlyScore element is absent, the function returns early and every flyScore text
// keeps its earlier value. Attribute names are passed as UTF-16 literals.
void readFlyScoreTexts() {
    auto document = readConfigXml("game_texts.xml");
    const cXmlNode* element = nullptr;
    if (!document || !document->findChild("FlyScore", element)) return;
    FlyScoreTexts& t = Tuning.flyScore;
    t.dirtyPlate = element->getAttribute(u"dirty_plate");
    t.order = element->getAttribute(u"order");
    t.food = element->getAttribute(u"food");
    t.pay = element->getAttribute(u"pay");
    t.colour = element->getAttribute(u"color");
}

// For each pose it pushes folder + pose + ".dds" and, when withMask is set, folder + pose +
// "_mask.dds". With folder ".../stand/" and pose "angry", that gives angry.dds and angry_mask.dds.
// The sheet flag chooses the animated-sheet load and release calls later.
void appendPictures(std::vector<AssetName>& out, const std::string& folder, std::initializer_list<const char*> poses,
                    bool withMask, bool sheet) {
    for (const char* pose : poses) {
        out.push_back({folder + pose + ".dds", sheet});
        if (withMask) out.push_back({folder + pose + "_mask.dds", sheet});
    }
}

// Reads the descriptors (section, prefix) of one tuning file. A missing file leaves them empty
// with one line in the log instead of an error for every key.
struct AnimKey {
    // Points into Anims, where the descriptor is written.
    AnimDesc* desc;
    const char* section;
    const char* prefix;
};

// Checks for the file once and loads the ini once, then fills every descriptor from it. If the
// file is missing, the descriptors keep the defaults ReadAnimations reset them to.
void readAnimFile(const std::string& name, std::initializer_list<AnimKey> keys) {
    const std::string path = dataPath("data/config/" + name);
    if (!fileExists(path)) {
        logWrite("data/config/%s is missing: its animations stay empty\n", name.c_str());
        return;
    }
    const IniFile ini = IniFile::load(path);
    for (const AnimKey& k : keys) readAnimDesc(*k.desc, ini, k.section, k.prefix, "data/config/" + name);
}

// Both descriptors come from the ANIM section and differ only by prefix, such as TRASH and
// ACTIVE_TRASH.
void readStationAnims(const char* file, StationAnims& anims, const char* base, const char* active) {
    readAnimFile(file, {{&anims.base, "ANIM", base}, {&anims.active, "ANIM", active}});
}

// Loads each picture into the resource manager; returns how many could not be loaded.
int acquirePictures(const std::vector<AssetName>& names) {
    int missing = 0;
    for (const AssetName& a : names) {
        const bool ok = a.sheet ? Services->resources.getAnimBitmap(a.path) != nullptr
                                : Services->resources.getBitmap(a.path) != nullptr;
        if (!ok) ++missing;
    }
    return missing;
}

void releasePictures(const std::vector<AssetName>& names) {
    if (!Services) return;  // at shutdown the resource manager has released everything already
    for (const AssetName& a : names) {
        if (a.sheet)
            Services->resources.releaseAnimBitmap(a.path);
        else
            Services->resources.releaseBitmap(a.path);
    }
}

// Works like readAnimFile, but every key is in the ANIM section and uses the prefix at the same
// index in kWaiterPrefixes.
void WaiterAnimationsFrom(AnimDesc (&out)[kWaiterAnimations]) {
    const std::string path = dataPath("data/config/waiter.ini");
    if (!fileExists(path)) {
        logWrite("data/config/waiter.ini is missing: its animations stay empty\n");
        return;
    }
    const IniFile ini = IniFile::load(path);
    for (int a = 0; a < kWaiterAnimations; ++a)
        readAnimDesc(out[a], ini, "ANIM", kWaiterPrefixes[a], "data/config/waiter.ini");
}

}  // namespace

const char* WaiterAnimationPrefix(int animation) {
    // An out-of-range index returns an empty string rather than null, so callers can always print
    // or compare the result.
    return animation >= 0 && animation < kWaiterAnimations ? kWaiterPrefixes[animation] : "";
}

const char* EndlessSection(int difficulty) {
    static const char* const sections[3] = {"ENDLESS_EASY", "ENDLESS_MEDIUM", "ENDLESS_HARD"};
    // Any difficulty outside 0 to 2 falls back to ENDLESS_EASY; for example, 5 and -1 both read
    // the easy section.
    return difficulty >= 0 && difficulty < 3 ? sections[difficulty] : sections[0];
}

// The paths are relative to a world folder; LoadWorldSkin prefixes them. The list is built once,
// on the first call, through the function-local static and then shared. It is never empty, which
// LoadWorldSkin relies on when it calls front().
const std::vector<AssetName>& CInitGame::WorldPictureNames() {
    static const std::vector<AssetName> names = [] {
        std::vector<AssetName> n;
        auto add = [&n](std::initializer_list<const char*> paths, bool sheet) {
            for (const char* p : paths) n.push_back({p, sheet});
        };
        add({"items/food.dds", "items/drink.dds", "items/snack.dds", "items/dirty_plate.dds", "items/order.dds",
             "items/food_drive.dds"},
            false);
        add({"items/plate_anim.dds"}, true);
        add({"items/food_active.dds", "items/food_drive_active.dds", "tables/table2.dds", "tables/table4.dds",
             "tables/table6.dds"},
            false);
        // Adds six chair pictures, chair0 to chair5.
        for (int i = 0; i <= 5; ++i) n.push_back({"chairs/chair" + std::to_string(i) + ".dds", false});
        add({"chairs/chair_glow.dds"}, false);
        add({"trash/trash.dds", "trash/trash_active.dds", "order/order.dds", "order/order_active.dds",
             "kitchen/refr_door.dds", "kitchen/pot.dds"},
            true);
        add({"podium/podium_light.dds", "podium/podium_item1.dds", "podium/podium_item2.dds", "podium/podium_item3.dds",
             "podium/podium.dds"},
            false);
        add({"podium/podium_active.dds", "drink_station/drink_station.dds", "drink_station/drink_active.dds",
             "snack_station/snack_station.dds", "snack_station/snack_active.dds"},
            true);
        add({"drive/door_back.dds", "drive/window_back.dds", "drive/window_back1.dds", "drive/window.dds"}, false);
        add({"drive/window_active.dds"}, true);
        add({"drive/car_happy.dds", "drive/car_angry.dds", "drive/car_mask.dds"}, false);
        add({"phone/phone_with_handset.dds", "phone/phone_ring.dds", "phone/phone_without_handset.dds"}, true);
        add({"phone/phone_active.dds"}, false);
        add({"phone/progress.dds"}, true);
        return n;
    }();
    return names;
}

CInitGame::CInitGame() = default;

// Releases the common, object and particle pictures and logs after each step. releasePictures
// returns at once if Services is already gone.
CInitGame::~CInitGame() {
    logWrite("\n--- ~CInitGame() ---\n");
    ReleaseCommonPictures();
    logWrite("release common\n");
    ReleaseObjectPictures();
    logWrite("release objects\n");
    ReleaseParticlePictures();
    logWrite("release particles\n");
    logWrite("end destructor\n");
}

// Returns 0 in every case; failed files show only in the log.
int CInitGame::Load() {
    PreloadConfigXml();
    LoadTuning();
    return 0;
}

// The return values are dropped; each call is made only for its effect on the resource manager,
// before readConfigXml asks for the same blocks.
void CInitGame::PreloadConfigXml() {
    for (const std::string& name : listConfigXml()) Services->resources.getFileBlock("data/config/" + name);
}

void CInitGame::LoadTuning() {
    ResetTuningReports();  // each run names its unreadable files once
    readActionCounts();
    readCommon();
    readPeople();
    readQueuePoints();
    readTables();
    readItems();
    readWaiter();
    readStations();
    readPodium();
    readKitchen();
    readCook();
    readDrive();
    readPhone();
    readCat();
    readFlyScoreTexts();
    // ReadAnimations and BuildAssetNames run last; BuildAssetNames fills the lists that
    // AcquireGameAssets and LoadFonts need.
    ReadAnimations();
    BuildAssetNames();
}

void CInitGame::ReadAnimations() {
    // Resetting first makes a missing file leave empty descriptors instead of the previous load's.
    Anims = GameAnims();
    WaiterAnimationsFrom(Anims.waiter);
    AnimDesc* cook = Anims.cook;
    // In the cook file each animation has its own section, and the section and prefix carry the
    // same name.
    readAnimFile("cook.ini", {{&cook[kCookStand], "STAND", "STAND"},
                              {&cook[kCookCooking], "COOKING", "COOKING"},
                              {&cook[kCookRunUp], "RUN_UP", "RUN_UP"},
                              {&cook[kCookRunDown], "RUN_DOWN", "RUN_DOWN"},
                              {&cook[kCookPot], "POT", "POT"},
                              {&cook[kCookRefrigerator], "REFRIGERATOR", "REFRIGERATOR"},
                              {&cook[kCookFood], "FOOD", "FOOD"}});
    AnimDesc* cat = Anims.cat;
    readAnimFile("cat.ini", {{&cat[kCatMove], "MOVE", "MOVE"},
                             {&cat[kCatSitDown], "SIT_DOWN", "SIT_DOWN"},
                             {&cat[kCatSit], "SIT", "SIT"},
                             {&cat[kCatClicked], "CLICKED", "CLICKED"},
                             {&cat[kCatStandUp], "STAND_UP", "STAND_UP"},
                             {&cat[kCatTail], "TAIL", "TAIL"}});
    readStationAnims("trash.ini", Anims.trash, "TRASH", "ACTIVE_TRASH");
    readStationAnims("order.ini", Anims.order, "ORDER", "ORDER_ACTIVE");
    readStationAnims("drink_station.ini", Anims.drink, "DRINK", "DRINK_ACTIVE");
    readStationAnims("snack_station.ini", Anims.snack, "SNACK", "SNACK_ACTIVE");
    readAnimFile("podium.ini", {{&Anims.podiumGlow, "ANIM", "PODIUM_GLOW"}});
    AnimDesc* phone = Anims.phone;
    readAnimFile("phone.ini", {{&phone[kPhoneWithHandset], "ANIM", "PHONE_WITH_HANDSET"},
                               {&phone[kPhoneWithoutHandset], "ANIM", "PHONE_WITHOUT_HANDSET"},
                               {&phone[kPhoneRing], "ANIM", "PHONE_RING"},
                               {&phone[kPhoneProgress], "ANIM", "PROGRESS"}});
    readAnimFile("drive.ini", {{&Anims.driveWindowActive, "ANIM", "WINDOW_ACTIVE"}});
}

void CInitGame::BuildAssetNames() {
    // Clearing all six lists lets LoadTuning run again without doubling any entries.
    objectPictures_.clear();
    particlePictures_.clear();
    commonPictures_.clear();
    fontPictures_.clear();
    fontTables_.clear();
    levelPacks_.clear();
    const std::string characters = "data/game/characters/";
    for (const char* who : {"girl1", "man1", "girl2", "man2"}) {
        const std::string base = characters + who + "/";
        // Every stand and sit pose is an animated sheet with a mask, so each pose adds two
        // entries.
        appendPictures(objectPictures_, base + "stand/", {"stand", "angry", "angry2", "hello", "to_angry", "to_happy"},
                       true, true);
        appendPictures(objectPictures_, base + "sit/",
                       {"sit", "order", "hello", "eat", "drink", "hello", "to_angry", "to_happy"}, true, true);
        appendPictures(objectPictures_, base + "sit/", {"sit_glow", "sit_mask_glow"}, false, true);
        // man2 has seven foot frames, foot_0 to foot_6; the other three characters have six,
        // foot_0 to foot_5. Each frame also has a glow picture.
        const int lastFoot = std::string(who) == "man2" ? 6 : 5;
        for (int i = 0; i <= lastFoot; ++i) {
            objectPictures_.push_back({base + "foot/foot_" + std::to_string(i) + ".dds", false});
            objectPictures_.push_back({base + "foot/foot_" + std::to_string(i) + "_glow.dds", false});
        }
    }
    appendPictures(objectPictures_, characters + "mood/", {"mood"}, false, true);
    appendPictures(objectPictures_, characters + "mood/", {"mood_1", "mood_2"}, false, false);
    appendPictures(objectPictures_, characters + "think/", {"order", "snack", "pay", "phone", "cloud"}, false, false);
    // Six fixed names plus six directions times three hand variants gives 24 waiter sheets, such
    // as waiter_run_up_right2.
    std::vector<std::string> waiter = {"waiter_stand",       "waiter_stand1",    "waiter_stand2",
                                       "waiter_stand_tired", "waiter_entertain", "waiter_speak"};
    for (const char* dir : {"up", "up_right", "down", "down_left", "left", "right"})
        for (const char* hands : {"", "1", "2"}) waiter.push_back(std::string("waiter_run_") + dir + hands);
    for (const std::string& w : waiter) objectPictures_.push_back({characters + "waiter/" + w + ".dds", true});
    appendPictures(objectPictures_, characters + "cook/", {"stand", "cooking", "run_up", "run_down"}, false, true);
    appendPictures(objectPictures_, characters + "cat/", {"move", "sit_down", "sit", "clicked", "stand_up", "tail"},
                   false, true);

    const std::string common = "data/game/common/";
    appendPictures(commonPictures_, common, {"closed", "pointer", "table_vip", "table_vip_active", "table_vip_fence"},
                   false, false);
    // Badges for tables 1 to 9, each with an active version, match the nine table numbers a day
    // plan can use.
    for (int i = 1; i <= 9; ++i) {
        commonPictures_.push_back({common + "table_num" + std::to_string(i) + ".dds", false});
        commonPictures_.push_back({common + "table_num" + std::to_string(i) + "_active.dds", false});
    }
    for (int i = 1; i <= 9; ++i) commonPictures_.push_back({common + "plate_num" + std::to_string(i) + ".dds", false});
    for (int i = 2; i <= 4; ++i)
        commonPictures_.push_back({common + "chair_factor" + std::to_string(i) + ".dds", false});
    for (int i = 1; i <= 3; ++i) commonPictures_.push_back({common + "speakers" + std::to_string(i) + ".dds", false});
    appendPictures(commonPictures_, common, {"drive_num", "drive_num_active", "car1", "car2", "food"}, false, false);
    // fontPictures_[i] pairs with fontTables_[i] in LoadFonts, so both lists must keep the same
    // order.
    fontPictures_ = {"data/game/interface/font_flyscore.dds", "data/game/interface/font_action_text.dds"};
    fontTables_ = {"data/game/interface/font_flyscore.ufpt", "data/game/interface/font_action_text.ufpt"};
    // The font pictures are also added to the common list, so they are acquired and released
    // together with it.
    for (const std::string& f : fontPictures_) commonPictures_.push_back({f, false});

    particlePictures_ = {{"data/game/effects/coin_silver.dds", true},
                         {"data/game/effects/coin_gold.dds", true},
                         {"data/game/interface/messages/goal.dds", true},
                         {"data/game/interface/messages/expert.dds", true}};
    // Adds six entries: world 1 to 3 "0.qlp" packs first, then the three endless packs.
    for (int world = 1; world <= 3; ++world) levelPacks_.push_back("packs/" + std::to_string(world) + "/0.qlp");
    for (int world = 1; world <= 3; ++world) levelPacks_.push_back("packs/" + std::to_string(world) + "/endless.qlp");
}

// The action texts are set only when the XML and its ActionTexts element exist, but the colours
// and effect animations are read every time.
void CInitGame::LoadGameTexts() {
    auto document = readConfigXml("game_texts.xml");
    const cXmlNode* element = nullptr;
    if (document && document->findChild("ActionTexts", element)) {
        ActionTexts& t = Tuning.actionTexts;
        t.order = element->getAttribute(u"order");
        t.food = element->getAttribute(u"food");
        t.pay = element->getAttribute(u"pay");
        t.clean = element->getAttribute(u"clean");
    }
    TuningFile f("action_text.ini");
    Tuning.actionTexts.orderColour = f.rgb("COLORS", "order_color");
    Tuning.actionTexts.foodColour = f.rgb("COLORS", "food_color");
    Tuning.actionTexts.payColour = f.rgb("COLORS", "pay_color");
    Tuning.actionTexts.cleanColour = f.rgb("COLORS", "clean_color");
    AnimDesc* effects = Anims.effects;
    readAnimFile("game_effect.ini", {{&effects[kEffectCoins], "COINS", "COINS"},
                                     {&effects[kEffectGoal], "GOAL", "GOAL_MESSAGE"},
                                     {&effects[kEffectExpert], "EXPERT", "EXPERT_MESSAGE"}});
    // An empty object list marks that Load has not run yet, so the asset lists are built here
    // instead.
    if (objectPictures_.empty()) BuildAssetNames();
}

void CInitGame::AcquireGameAssets() {
    logWrite("Load game assets\n");
    // The count includes pictures that fail to load, so the log shows the total alongside the
    // missing ones.
    const size_t count = objectPictures_.size() + particlePictures_.size() + commonPictures_.size();
    const int missing =
        acquirePictures(objectPictures_) + acquirePictures(particlePictures_) + acquirePictures(commonPictures_);
    logWrite("Game assets: %zu pictures, %d missing\n", count, missing);
    // The flag is set even when some pictures are missing.
    gameAssetsHeld_ = true;
}

void CInitGame::LoadFonts() {
    // The loop stops at the shorter of the two lists.
    for (size_t i = 0; i < fontPictures_.size() && i < fontTables_.size(); ++i) {
        // A damaged glyph table still makes a font (its texts are not drawn): the font's own line
        // has said why, so this one says OK only for a font with glyphs.
        const cFont* font = Services->resources.getFont(fontPictures_[i], fontTables_[i]);
        if (!font)
            logWrite("Font %s can't load\n", fontTables_[i].c_str());
        else if (font->glyphs().empty())
            logWrite("Font %s has no glyphs\n", fontTables_[i].c_str());
        else
            logWrite("Font %s   OK\n", fontTables_[i].c_str());
    }
}

// Re-reads only the timing values. It overwrites what LoadTuning set for waiter speed, time_speak,
// cook speed and the other times below, and it undoes any relaxPatience applied before.
void CInitGame::LoadCustomerTimings() {
    TuningFile people("people_time.ini");
    for (int type = 0; type < kCustomerTypes; ++type) {
        const char* s = kCustomerSections[type];
        CustomerTiming& t = Tuning.customers[type];
        t.decMoodStand = people.seconds(s, "dec_mood_stand");
        t.decMoodSit = people.seconds(s, "dec_mood_sit");
        t.orderFood = people.seconds(s, "order_food");
        t.eatFood = people.seconds(s, "eat_food");
        t.orderSnack = people.seconds(s, "order_snack");
        t.incMoodOrder = people.seconds(s, "inc_mood_order");
        t.incMoodSnack = people.seconds(s, "inc_mood_snack");
        t.incMoodFood = people.seconds(s, "inc_mood_food");
        t.incMoodPay = people.seconds(s, "inc_mood_pay");
    }
    TuningFile waiter("waiter.ini");
    Tuning.waiter.speed = waiter.real("OFFSET", "speed");
    // The negated test also catches NaN, not just 0 or a negative speed; for example, speed=0 logs
    // this line.
    if (!(Tuning.waiter.speed > 0))
        logWrite(
            "Tuning: data/config/waiter.ini [OFFSET] speed=%g is not above 0: the waiter cannot walk, and no "
            "day can be served\n",
            Tuning.waiter.speed);
    Tuning.waiter.timeSpeak = waiter.seconds("OFFSET", "time_speak");
    Tuning.drink.timeComplete = TuningFile("drink_station.ini").seconds("OFFSET", "time_complete");
    TuningFile podium("podium.ini");
    Tuning.podium.readyTime = podium.seconds("OFFSET", "ready_time");
    Tuning.podium.genericTime = podium.seconds("OFFSET", "generic_time");
    Tuning.podium.tolmSong = podium.seconds("OFFSET", "tolm_song");
    Tuning.podium.timeLightCycle = podium.seconds("OFFSET", "time_light_cycle");
    Tuning.kitchen.timeComplete = TuningFile("kitchen.ini").seconds("OFFSET", "time_complete");
    TuningFile cook("cook.ini");
    Tuning.cook.speed = cook.real("OFFSET", "speed");
    Tuning.cook.timeCooking = cook.seconds("OFFSET", "time_cooking");
    TuningFile drive("drive.ini");
    Tuning.drive.timeWaitOrder = drive.seconds("OFFSET", "time_wait_order");
    Tuning.drive.timeWaitFood = drive.seconds("OFFSET", "time_wait_food");
    TuningFile phone("phone.ini");
    Tuning.phone.ringTime = phone.seconds("OFFSET", "ring_time");
    Tuning.phone.delayRing = phone.seconds("OFFSET", "delay_ring");
}

namespace {
// "t7": a key of a numbered series. Built by appending: GCC 12 at -O3 warns of an overlapping copy
// (-Wrestrict, a known false positive of its inlined string insert) for "t" + std::to_string(i).
std::string numberedKey(const char* stem, int number) {
    std::string key(stem);
    key += std::to_string(number);
    return key;
}
}  // namespace

// Keys are numbered from 0, as in n0, t0 and dGoal_0. The same "t" keys in people_list, drive and
// phone ini give the group, car and call intervals. For difficulty 1, for example, each read comes
// from [ENDLESS_MEDIUM].
void CInitGame::LoadEndlessTuning(int difficulty) {
    const std::string section = EndlessSection(difficulty);
    EndlessTuning& e = Tuning.endless;
    TuningFile common("common.ini");
    e.delaySpeedUp = common.seconds(section, "delay_speed_up");
    e.koefSpeedUp = common.real(section, "koef_speed_up");
    for (int i = 0; i < kEndlessPool; ++i)
        EndlessGoalSteps.push_back(common.integer(section, numberedKey("dGoal_", i)));
    TuningFile queue("people_list.ini");
    for (int i = 0; i < kEndlessPool; ++i) e.groupSizes[i] = queue.integer(section, numberedKey("n", i));
    for (int i = 0; i < kEndlessPool; ++i) e.groupIntervals[i] = queue.seconds(section, numberedKey("t", i));
    TuningFile drive("drive.ini");
    for (int i = 0; i < kEndlessPool; ++i) e.carIntervals[i] = drive.seconds(section, numberedKey("t", i));
    TuningFile phone("phone.ini");
    for (int i = 0; i < kEndlessPool; ++i) e.callIntervals[i] = phone.seconds(section, numberedKey("t", i));
}

void CInitGame::LoadWorldSkin(int worldSkin) {
    worldFolder_ = "data/game/worlds/" + std::to_string(worldSkin) + "/";
    // Updating the file-scope folder makes WorldPicture follow the new world for objects built
    // after this call.
    currentWorldFolder = worldFolder_;
    worldPictures_.clear();
    for (const AssetName& name : WorldPictureNames()) worldPictures_.push_back({worldFolder_ + name.path, name.sheet});
    const int missing = acquirePictures(worldPictures_);
    if (missing > 0) logWrite("World %d: %d of its pictures are missing\n", worldSkin, missing);
    // Every set loaded during the game is released with the game's pictures.
    const bool known = std::any_of(loadedWorldPictures_.begin(), loadedWorldPictures_.end(),
                                   [&](const AssetName& a) { return a.path == worldPictures_.front().path; });
    if (!known) loadedWorldPictures_.insert(loadedWorldPictures_.end(), worldPictures_.begin(), worldPictures_.end());
}

// The lists themselves are kept, so AcquireGameAssets can run again without rebuilding them.
void CInitGame::ReleaseGameAssets() {
    logWrite("Release game assets\n");
    ReleaseObjectPictures();
    logWrite("release objects\n");
    ReleaseParticlePictures();
    logWrite("release particles\n");
    ReleaseCommonPictures();
    logWrite("release common\n");
    gameAssetsHeld_ = false;
}

void CInitGame::ReleaseObjectPictures() {
    releasePictures(objectPictures_);
    // Every recorded world set is released here and the record is cleared, so the next
    // LoadWorldSkin records its set again.
    releasePictures(loadedWorldPictures_);
    loadedWorldPictures_.clear();
}

void CInitGame::ReleaseParticlePictures() { releasePictures(particlePictures_); }
void CInitGame::ReleaseCommonPictures() { releasePictures(commonPictures_); }
