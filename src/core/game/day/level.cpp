/*
 * Builds and runs one day of the restaurant. Load resets the HUD panels and calls BuildDay.
 * BuildDay clears the day's state, reads one record from a level pack (or from the pack named by
 * RunStr in config.ini), plans the day, reads its decoration from levels.xml, and creates the
 * tables, queue, kitchen, drive, optional stations and waiter. Update advances one step of SimStep
 * ticks: an intro blink first if there is one, otherwise the clock, hover and click handling,
 * every object's update and the refusal marks, and it ends with a Draw pass. Unload tears the
 * objects down, waiter first, and records a career day; Restart is Unload followed by Load.
 */
#include "game/day/level.h"

#include "audio/sound.h"
#include "base/app_state.h"
#include "base/log.h"
#include "engine/input.h"
#include "game/data/init_game.h"
#include "game/day/tutorial.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/model/random.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/process_memory.h"
#include "resources/file_block.h"
#include "resources/resource_manager.h"
#include "resources/xml.h"
#include "settings/settings.h"
#include "ui/cursor.h"

#ifdef TW_PLANTED_LEAK
#include "engine/picture.h"
#endif

#include <algorithm>
#include <memory>

namespace {

// Tutorial days 0 and 16 keep the guests patient and the service slow.
bool relaxedTutorialDay(bool tutorialDay) { return tutorialDay && (LevelIndex == 0 || LevelIndex == 16); }

// A quick-start pack named in config.ini: a relative path inside the data folder only.
bool safePackName(const std::string& path) {
    // Rejects an empty name, a leading '/' and any backslash. The loop then checks each
    // '/'-separated part for exactly "..": "a/../b" fails on its second part, while "a/..b" passes
    // because that part is three characters long.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The loop uses <= so that an empty last part after a trailing '/' is visited too. After the
    // last part, start becomes size()+1, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// The day record of the pack, decoded; null when the pack or the record is missing. The
// resource manager reads each pack once and keeps its whole records only.
std::unique_ptr<DayRecord> fetchDayRecord(const std::string& packPath, int index) {
    // The bytes stay with the resource manager; only the decoded DayRecord belongs to the caller
    // and is freed once the day is planned.
    const uint8_t* bytes = Services->resources.getLevelRecord(packPath, index);
    if (!bytes) return nullptr;
    auto record = std::make_unique<DayRecord>();
    DecodeDayRecord(bytes, *record);
    return record;
}

// An absent element gives an empty string, so a day without its levels.xml element reads empty
// paths and loads no decoration.
std::string attribute(const cXmlNode* element, const char16_t* name) {
    return element ? wideToNarrow(element->getAttribute(name)) : std::string();
}

// A missing element reads as 0, which ReadDecor turns into a cat timing of 0 ticks.
double realAttribute(const cXmlNode* element, const char16_t* name) {
    double value = 0;
    if (element) wideToDouble(value, element->getAttribute(name));
    return value;
}

// A missing element reads as 0, so ReadDecor then builds the cat with false and its zero
// arguments.
int intAttribute(const cXmlNode* element, const char16_t* name) {
    int value = 0;
    if (element) wideToInt(value, element->getAttribute(name));
    return value;
}

// The day's element of levels.xml: World_<w>/Level_<d> in the career, EndLess/World_<w> endless.
const cXmlNode* findDayElement(const cXmlNode& document, bool endless) {
    // Both lookups must succeed, or the result is null. The indices are zero-based: world 1, day 4
    // looks for World_1 and then Level_4.
    const cXmlNode* outer = nullptr;
    const cXmlNode* inner = nullptr;
    if (endless) {
        if (!document.findChild("EndLess", outer)) return nullptr;
        return outer->findChild("World_" + std::to_string(WorldIndex), inner) ? inner : nullptr;
    }
    if (!document.findChild("World_" + std::to_string(WorldIndex), outer)) return nullptr;
    return outer->findChild("Level_" + std::to_string(LevelIndex), inner) ? inner : nullptr;
}

// Why a pack gave no record for the day, in words for the log and the command line.
std::string missingRecordReason(const std::string& packPath, int index) {
    // The count picks the wording. Below 0 the pack could not be opened, and fileExists tells a
    // missing file from an unreadable one. A count of 0 means the pack holds no records. Otherwise
    // the index is out of range: index 24 of a pack holding 20 reads "has no day 25 (it holds
    // 20)".
    const std::string where = dataPath(packPath);
    const int count = Services->resources.getLevelCount(packPath);
    if (count < 0) return where + (fileExists(where) ? " cannot be read" : " is missing");
    if (count == 0) return where + " holds no days (it is not a level pack or it is damaged)";
    return where + " has no day " + std::to_string(index + 1) + " (it holds " + std::to_string(count) + ")";
}

// A day without its element of levels.xml still runs, but has no background or counter: the
// log says why.
void reportMissingDayElement(const FileBlock* levelsXml, bool endless) {
    // The element path is built in both cases but is used only when the file itself was found.
    const std::string element = endless
                                    ? "EndLess/World_" + std::to_string(WorldIndex)
                                    : "World_" + std::to_string(WorldIndex) + "/Level_" + std::to_string(LevelIndex);
    if (!levelsXml)
        logWrite("Level: data/config/levels.xml is missing or empty; the day has no background or counter\n");
    else
        logWrite("Level: data/config/levels.xml has no element %s; the day has no background or counter\n",
                 element.c_str());
}

// Loads a picture of the day's decoration into the resource manager (the draw fetches it again).
void loadPicture(const std::string& path) {
    // Empty paths are skipped, because the attribute helpers return them for absent decoration.
    if (!path.empty()) Services->resources.getBitmap(path);
}

void releasePicture(const std::string& path) {
    // Also reached from the destructor through Unload, so a null Services is tolerated here.
    if (Services && !path.empty()) Services->resources.releaseBitmap(path);
}

// The memory at the start of each day, for the long runs that check it stays flat.
void logDayMemory(bool endless) {
    // Day and world are printed one-based, matching the other messages players see.
    const ProcessMemory memory = processMemory();
    if (endless)
        logWrite("Memory at the start of the endless day of world %d: %ld KiB resident, %ld KiB at the peak\n",
                 WorldIndex + 1, memory.residentKiB, memory.peakKiB);
    else
        logWrite("Memory at the start of day %d of world %d: %ld KiB resident, %ld KiB at the peak\n", LevelIndex + 1,
                 WorldIndex + 1, memory.residentKiB, memory.peakKiB);
}

#ifdef TW_PLANTED_LEAK
// Built only by the soak's check of itself (cmake -DTW_PLANTED_LEAK=ON), never in the game: every
// day decodes its background once more and never gives the picture back.
void leakBackgroundCopy(const std::string& path) {
    auto* copy = new DecodedPicture;
    readPicture(path, *copy);
}
#endif

// Pictures the day draws itself: the closed sign once the career clock runs out, and the refusal
// cross.
constexpr const char* kClosedPicture = "data/game/common/closed.dds";
constexpr const char* kRefusedPicture = "data/game/common/refused.dds";
// A refusal cross pops up, stays a moment and fades: 0.7 s in all.
constexpr double kRefusalTicks = 60;
// The cross grows during its first 8 ticks and fades during its last 18; in between it stays at
// full strength.
constexpr double kRefusalPopTicks = 8;
constexpr double kRefusalFadeTicks = 18;
// The point where the backgrounds are drawn.
const Point2D kScreenCentre(400, 300);

}  // namespace

// The world index is zero-based and the folder number one-based: career world 0 gives
// packs/1/0.qlp, and endless world 2 gives packs/3/endless.qlp.
std::string LevelPackPath(bool endless, int world) {
    return "packs/" + std::to_string(world + 1) + (endless ? "/endless.qlp" : "/0.qlp");
}

// Destroying a level tears it down exactly as Unload does, including the career record write.
CLevel::~CLevel() { Unload(); }

int CLevel::Load() {
    // The random numbers are reseeded from the clock on every load, including a restart, so two
    // plays of the same day differ.
    SeedRandomFromTime();
    InGameInterface& ui = Services->hud;
    // The day opens with its start panel, unless the results (a game over) stand over it.
    if (!ui.StartPanelDisplayed() && !ui.Results().Displayed()) {
        ui.PrepareStartPanel();
        ui.OpenStartPanel();
    }
    // Goal markers are reset before BuildDay. The goal texts need the Goal and ExpertGoal that
    // BuildDay sets, so they come after it.
    ui.ResetGoalMarkers();
    BuildDay();
    ui.SetStartGoalTexts(Goal, ExpertGoal);
    ui.ResetUpgradePanel();
    ui.ResetCounters();
    ui.ResetHintPanel();
    // Always returns 0. A failed build shows only in buildProblem_, which BuildDay fills before
    // returning early.
    return 0;
}

// Returns every per-day value to its start, so neither a restart nor the next day inherits
// counters, intro state, paths or requests. An intro's first fade waits 40 ticks (introPause).
void CLevel::ResetDay() {
    endlessTimer = 0;
    for (RefusalMark& mark : refusalMarks_) mark = RefusalMark{};
    quietTicks_ = longestQuiet_ = 0;
    gasUpgrades = moodStandUpgrades = moodSitUpgrades = 0;
    introBackground = introBar = introObject = false;
    introAlpha = 0;
    introDirection = 1;
    introPause = 40;
    introBlinks = 0;
    PaceFactor = 1;
    ExpertGoal = PreviousGoal = Goal = Score = LossPenalty = 0;
    LevelDuration = LevelClock = 0;
    CarsLost = CarsServed = TablesLost = TablesServed = GroupsSeated = GroupsLostWaiting = 0;
    ShiftTablesLost = ShiftCarsLost = 0;
    buildProblem_.clear();
    backgroundPath.clear();
    prevBackgroundPath.clear();
    addingObject.clear();
    // A request of the last day never carries into this one.
    RestartRequest = ContinueRequest = false;
    PendingUpgrade = 0;
    Paused = false;
}

void CLevel::BuildDay() {
    ResetDay();
    // PlayMode 1 selects the world's endless pack, which always plays record 0.
    const bool endless = PlayMode == 1;
    // The guided days of the first world, however the career reached them (also --day); a quick
    // start of a named pack has none.
    tutorialDay = !endless && WorldIndex == 0 && FindTutorialDay(LevelIndex) != nullptr && !QuickStart;
    hintStep = -1;
    // Loaded before any early return, so the refusal cross is present even when the day fails to
    // build.
    loadPicture(kRefusedPicture);

    std::string packPath = LevelPackPath(endless, WorldIndex);
    int recordIndex = endless ? 0 : LevelIndex;
    const std::string runStr = iniGetString("CONFIG", "RunStr", "", Services->settings.configPath());
    // An empty RunStr keeps the pack chosen above; any other value overrides the menus' whole
    // choice of day.
    if (!runStr.empty()) {
        if (safePackName(runStr)) {
            packPath = runStr;
        } else {
            logWrite("RunStr '%s' is not a pack inside the data folder; playing the first career pack\n",
                     runStr.c_str());
            // A rejected name falls back to world 0's career pack; it does not stop the day.
            packPath = LevelPackPath(false, 0);
        }
        // A quick start always plays record 0 and reports itself as world 0, day 0, with no
        // tutorial.
        WorldIndex = LevelIndex = recordIndex = 0;
        tutorialDay = false;
    }

    std::unique_ptr<DayRecord> record = fetchDayRecord(packPath, recordIndex);
    // Without a record the build stops here, leaving only ResetDay's state and the refusal
    // picture. No objects exist, and buildProblem_ holds the reason for the caller.
    if (!record) {
        buildProblem_ = missingRecordReason(packPath, recordIndex);
        logWrite("Level: no day %d in %s: %s\n", recordIndex, packPath.c_str(), buildProblem_.c_str());
        return;
    }
    // The plan keeps everything the rest of the build needs from the record, so the decoded record
    // is freed at once.
    const DayPlan plan = PlanDay(*record);
    record.reset();

    // levels.xml supplies only the decoration. A missing file or element is logged, and the build
    // goes on with a null element.
    FileBlock* levelsXml = Services->resources.getFileBlock("data/config/levels.xml");
    std::unique_ptr<cXmlNode> document =
        levelsXml ? std::make_unique<cXmlNode>(*levelsXml, "data/config/levels.xml") : nullptr;
    const cXmlNode* element = document ? findDayElement(*document, endless) : nullptr;
    if (!element) reportMissingDayElement(levelsXml, endless);
    if (endless) Services->initGame.LoadEndlessTuning(WorldIndex);

    // The relaxed and tutorial changes to Tuning below are applied after this load, so the load
    // cannot overwrite them.
    Services->initGame.LoadCustomerTimings();
    if (RelaxedPace) {
        relaxPatience(Tuning);
        // Marks the score as earned on a relaxed day.
        RelaxedInScore = true;
        logWrite("Level: a relaxed day: guests and cars wait %g times as long\n", kRelaxedPatience);
    }
    // The kitchen and the cook take their pictures from the day's world: the set comes first.
    Services->initGame.LoadWorldSkin(plan.worldSkin);
    // The kitchen must exist before ReadDecor, which sets its bar pictures.
    kitchen = std::make_unique<CKitchen>();
    ReadDecor(element);
    // Only career tutorial days 0 and 16 qualify, since a quick start clears tutorialDay. For each
    // ordinary guest type, the stand and sit mood-loss times are set to one large value, every
    // mood gain becomes 0, and ordering and eating take one fixed time.
    if (relaxedTutorialDay(tutorialDay)) {
        for (int type = 0; type < kOrdinaryCustomerTypes; ++type) {
            CustomerTiming& t = Tuning.customers[type];
            t.decMoodStand = t.decMoodSit = 268435455;
            t.orderFood = t.eatFood = 425;
            t.incMoodOrder = t.incMoodSnack = t.incMoodFood = t.incMoodPay = 0;
        }
    }

    dayPace_ = plan.pace;
    // dayPace_ keeps the plan's pace. PaceFactor starts from a tenth of it, and in endless mode
    // Update raises it from there.
    PaceFactor = plan.pace / 10;
    // Both values are in ticks: LevelClock counts down during the day, while LevelDuration keeps
    // the starting length.
    LevelClock = LevelDuration = plan.daySeconds * kTicksPerSecond;
    Goal = plan.goal;
    ExpertGoal = plan.expertGoal;
    LossPenalty = plan.lossPenalty;

    // Tables come first because the queue, phone, kitchen and waiter all take a pointer to the
    // tables vector.
    BuildTables(plan);
    BuildQueue(plan);
    // Trash, order board and drive are always created, because Update, Draw and HoverPass call
    // them without a null check. For the drive, the plan's flag only decides whether it is
    // enabled.
    trash = std::make_unique<CTrash>();
    orderBoard = std::make_unique<COrder>();
    drive = std::make_unique<CDrive>();
    if (plan.hasDrive) {
        drive->SetEnabled(true);
        // The plan gives car times in seconds; the drive is scheduled in ticks.
        for (int seconds : plan.carSeconds) drive->ScheduleCar(seconds * kTicksPerSecond);
    }
    if (plan.hasPodium) {
        podium = std::make_unique<CPodium>();
        podium->SetQueue(peopleList.get());
    }
    if (plan.hasDrinkStation) drinkStation = std::make_unique<CDrinkStation>();
    if (plan.hasSnackStation) snackStation = std::make_unique<CSnackStation>();
    // The phone is built after the snack station, because each booked group is told whether one
    // exists.
    if (plan.hasPhone) BuildCalls(plan);
    kitchen->SetTables(&tables);
    kitchen->SetDrive(drive.get());
    // The waiter is built last, because it links to the kitchen, tables and drive made above.
    BuildWaiter(plan);
    // The draw list is filled once everything exists. Later additions arrive only through
    // ApplyUpgrade.
    FillDrawList();
#ifdef TW_PLANTED_LEAK
    leakBackgroundCopy(backgroundPath);
#endif
    logDayMemory(endless);
}

// Each of the three intro kinds (a previous bar, a previous background, an added object) switches
// its intro on and restarts the fade rising from alpha 0. Any one of them makes Update run
// RunIntroduction instead of the day.
void CLevel::ReadDecor(const cXmlNode* element) {
    backgroundPath = attribute(element, u"background");
    loadPicture(backgroundPath);
    kitchen->SetBarPicture(attribute(element, u"bar"));
    loadPicture(kitchen->BarPicture());
    const std::string prevBar = attribute(element, u"prev_bar");
    if (!prevBar.empty()) {
        loadPicture(prevBar);
        kitchen->SetPreviousBarPicture(prevBar);
        introBar = true;
        introDirection = 1;
        introAlpha = 0;
    }
    prevBackgroundPath = attribute(element, u"prev_background");
    addingObject = attribute(element, u"adding_object");
    if (!prevBackgroundPath.empty()) {
        loadPicture(prevBackgroundPath);
        introBackground = true;
        introDirection = 1;
        introAlpha = 0;
    }
    if (!addingObject.empty()) {
        introObject = true;
        introDirection = 1;
        introAlpha = 0;
    }
    // A nonzero cat attribute builds a cat with its timings converted from seconds to ticks.
    // Otherwise a cat is still built with false, because Update and HoverPass use it without a
    // null check.
    if (intAttribute(element, u"cat") != 0) {
        cat = std::make_unique<CCat>(true, realAttribute(element, u"catTimeComeIn") * kTicksPerSecond,
                                     realAttribute(element, u"catTimeComeOut") * kTicksPerSecond,
                                     realAttribute(element, u"catDelayAnimTail") * kTicksPerSecond,
                                     intAttribute(element, u"countComes"), realAttribute(element, u"speedRotate"));
    } else {
        cat = std::make_unique<CCat>(false, 0, 0, 0, 0, 0);
    }
}

// Reserve tables are built now but stay out of play and out of the draw list. A table upgrade
// moves them in one at a time, first in first.
void CLevel::BuildTables(const DayPlan& plan) {
    for (const PlannedTable& t : plan.tables) {
        auto table = std::make_unique<CTable>(t, plan.worldSkin);
        (t.reserve ? reserveTables : tables).push_back(std::move(table));
    }
}

// The queue gets a pointer to the tables vector itself, so it also sees tables that a table
// upgrade adds later.
void CLevel::BuildQueue(const DayPlan& plan) {
    peopleList = std::make_unique<CPeopleList>();
    peopleList->SetStartMood(plan.startMood);
    peopleList->SetTables(&tables);
    for (const PlannedGroup& g : plan.groups)
        peopleList->AddGroup(std::make_unique<CPeople>(g), g.arrivalSeconds * kTicksPerSecond);
}

// Call times are gaps, each measured from the previous kept call. For example, with calls of 10, 5
// and 20 seconds where the second books a missing table, rings are scheduled at 10 and 30 seconds'
// worth of ticks.
void CLevel::BuildCalls(const DayPlan& plan) {
    phone = std::make_unique<CPhone>();
    phone->SetQueue(peopleList.get());
    phone->SetTables(&tables);
    double ringAt = 0;
    for (const PlannedCall& call : plan.calls) {
        if (!FindTable(call.table)) {  // no such table: skipped, the time does not move
            logWrite("Level: a call books table %d, which the day does not have; the call is left out\n", call.table);
            continue;
        }
        ringAt += call.seconds * kTicksPerSecond;
        phone->ScheduleCall(ringAt);
        peopleList->AddBookedGroup(call.size, call.table, snackStation != nullptr);
    }
}

void CLevel::BuildWaiter(const DayPlan& plan) {
    // The waiter starts at the drink point's pixel position and gets the relaxed flag of tutorial
    // days 0 and 16.
    waiter = std::make_unique<CWaiter>(CellToPixel(Tuning.drink.pnt), relaxedTutorialDay(tutorialDay));
    waiter->SetKitchen(kitchen.get());
    waiter->SetTables(&tables);
    waiter->SetDrive(drive.get());
    // Links 0 to 3 are, in order, the drink point, the first kitchen point, the order board and
    // the trash.
    waiter->SetLink(0, Tuning.drink.pnt);
    waiter->SetLink(1, Tuning.kitchen.pnt[0]);
    waiter->SetLink(2, Tuning.order.pnt);
    waiter->SetLink(3, Tuning.trash.pnt);
    // A zero byte of the day's walk grid is floor the waiter may walk on.
    for (int cell = 0; cell < kGridCells; ++cell) waiter->SetWalkable(cell, plan.walkGrid[cell] == 0);
}

// The cat is listed only when it takes part. The waiter is pushed last, but SortDrawList decides
// the final order.
void CLevel::FillDrawList() {
    drawList.clear();
    for (auto& t : tables) drawList.push_back(t.get());
    drawList.push_back(trash.get());
    drawList.push_back(orderBoard.get());
    if (drinkStation) drawList.push_back(drinkStation.get());
    if (snackStation) drawList.push_back(snackStation.get());
    if (podium) drawList.push_back(podium.get());
    if (phone) drawList.push_back(phone.get());
    if (cat && cat->TakesPart()) drawList.push_back(cat.get());
    drawList.push_back(waiter.get());
    SortDrawList(drawList);
}

void CLevel::Unload() {
    // The draw list and hover pointer are cleared before the objects they point to are destroyed.
    releasePicture(backgroundPath);
    backgroundPath.clear();
    drawList.clear();
    hoveredObject = nullptr;
    // The waiter holds references to the objects it was sent to: it goes first.
    waiter.reset();
    tables.clear();
    reserveTables.clear();
    flyScores.clear();
    drinkStation.reset();
    snackStation.reset();
    trash.reset();
    orderBoard.reset();
    podium.reset();
    peopleList.reset();
    kitchen.reset();
    drive.reset();
    phone.reset();
    cat.reset();
    // Only a career day writes its record, keyed as world times 20 plus day (world 1, day 3 gives
    // 23), with the running TotalScore and Stars. The write runs on every Unload, so restarts and
    // the destructor write it too.
    if (PlayMode == 0 && Services) Services->settings.RecordCareerDay(WorldIndex * 20 + LevelIndex, TotalScore, Stars);
    if (Services) Services->sound.stopEffects();
}

// A full rebuild: the day is read from its pack again, and the random numbers are reseeded.
void CLevel::Restart() {
    Unload();
    Load();
}

// Searches only the active tables. Reserve tables are never found, so BuildCalls leaves out a call
// that books one.
CTable* CLevel::FindTable(int number) {
    for (auto& t : tables)
        if (t->Number() == number) return t.get();
    return nullptr;
}

// True only when no table is busy, the queue is empty, the waiter carries nothing and no car is
// present. A missing queue, waiter or drive counts as empty.
bool CLevel::IsEmpty() const {
    for (const auto& t : tables)
        if (!t->IsFree()) return false;
    if (peopleList && !peopleList->IsEmpty()) return false;
    if (waiter && !waiter->HandsEmpty()) return false;
    if (drive && drive->CarPhase() != 0) return false;
    return true;
}

// Hint steps run from -1 (no hint) to 24. Outside a tutorial day both hint calls do nothing;
// otherwise each first hides the current hint.
void CLevel::NextHint() {
    if (!tutorialDay) return;
    Services->hud.HideHint();
    if (hintStep < 24) ++hintStep;
}

void CLevel::PreviousHint() {
    if (!tutorialDay) return;
    Services->hud.HideHint();
    if (hintStep > -1) --hintStep;
}

void CLevel::Update() {
    // Nothing runs for a day that failed to build.
    if (!Built()) return;
    if (PlayMode == 0) {
        if (introBackground || introBar || introObject) {
            RunIntroduction();
            return;
        }
        // The clock counts down by one step and is clamped at 0. From then on, each step keeps the
        // queue closed to new guests.
        if (LevelClock > 0) LevelClock -= SimStep;
        if (LevelClock <= 0) {
            LevelClock = 0;
            peopleList->SetOpen(false);
        }
        if (tutorialDay) RunTutorialStep(*this);
        // Quiet time is measured only while the day is still open.
        if (LevelClock > 0) MeasureQuiet();
    } else {
        endlessTimer += SimStep;
        // A speed-up delay of 0 or less means no speed-up.
        while (Tuning.endless.delaySpeedUp > 0 && endlessTimer >= Tuning.endless.delaySpeedUp) {
            endlessTimer -= Tuning.endless.delaySpeedUp;
            PaceFactor += Tuning.endless.koefSpeedUp;
        }
    }
    // Order matters: plates, then hover, then click, so the click acts on the object hovered in
    // this same step.
    ChooseBlinkingPlates();
    HoverPass();
    Services->cursor.SetObjectHovered(hoveredObject != nullptr);
    HandleClick();
    for (auto& f : flyScores) f->Update();
    // Flying scores that finished during their update are dropped in the same step.
    std::erase_if(flyScores, [](const std::unique_ptr<CFlyScore>& f) { return f->Finished(); });
    for (auto& t : tables) t->Update();
    waiter->Update();
    UpdateTargetGlow();
    if (drinkStation) drinkStation->Update();
    if (snackStation) snackStation->Update();
    trash->Update();
    orderBoard->Update();
    if (podium) podium->Update();
    kitchen->Update();
    drive->Update();
    if (phone) phone->Update();
    peopleList->Update();
    // A refusal the queue produced this step is shown over that table.
    if (CTable* refused = peopleList->TakeRefusal()) Refuse(*refused);
    cat->Update();
    UpdateRefusalMarks();
    // Draw runs on every step with RenderPass cleared. Flying scores and refusal marks are drawn
    // only when the flag is set.
    RenderPass = false;
    Draw();
}

// Runs at most four blinks. After its pause, alpha rises 50 per tick up to 255, pauses 20 ticks,
// then falls to 0 and pauses 20 again. With SimStep 1 and a start at 0, alpha goes 50, 100 and so
// on; the sixth step reaches 300, which is clamped to 255 and counts as a blink.
void CLevel::RunIntroduction() {
    if (introBlinks < 4) {
        if (introPause > 0) {
            introPause -= SimStep;
        } else {
            introAlpha += SimStep * introDirection * 50;
            if (introAlpha <= 0) {
                introAlpha = 0;
                introDirection = 1;
                introPause = 20;
            } else if (introAlpha >= 255) {
                introBlinks += 1;
                introAlpha = 255;
                introDirection = -1;
                introPause = 20;
            }
        }
    }
    kitchen->SetCounterBlend(introAlpha);
    if (cObject* added = IntroducedObject()) added->alpha = introAlpha;
    // After the fourth blink every intro ends together, alpha stays at 255, and the old background
    // and bar pictures are released.
    if (introBlinks >= 4) {
        introBackground = introBar = introObject = false;
        introPause = 0;
        releasePicture(prevBackgroundPath);
        releasePicture(kitchen->PreviousBarPicture());
        prevBackgroundPath.clear();
        kitchen->SetPreviousBarPicture("");
    }
}

// Maps the adding_object text to its object. An unknown name, or an object the day does not have,
// gives null, so nothing fades.
cObject* CLevel::IntroducedObject() {
    if (addingObject == "DRINK") return drinkStation.get();
    if (addingObject == "SNACK") return snackStation.get();
    if (addingObject == "PODIUM") return podium.get();
    if (addingObject == "PHONE") return phone.get();
    if (addingObject == "DRIVE") return drive.get();
    return nullptr;
}

// Keeps one table's plates blinking. If a table with plates to clear already blinks, nothing
// changes; otherwise the first such table in order blinks and every other table stops.
void CLevel::ChooseBlinkingPlates() {
    for (auto& t : tables)
        if (t->Is(TableState::kPlatesToClear) && t->PlatesBlinking()) return;
    bool chosen = false;
    for (auto& t : tables) {
        const bool blink = !chosen && t->Is(TableState::kPlatesToClear);
        chosen = chosen || blink;
        t->SetPlatesBlinking(blink);
    }
}

// At most one object is hovered per pass: once one is found, later tests only clear their own
// highlight. The first locked object under the mouse is remembered so that a click on it can be
// refused.
bool CLevel::HoverTest(cObject* object, const PickRect& rect, Point2D size) {
    if (!object) return false;
    if (hoveredObject) {
        object->hovered = false;
        return false;
    }
    const Point2D at = object->GetPosition();
    const bool inside = PointInSpriteBox(Input.mouseX, Input.mouseY, at.x, at.y, rect.left, rect.top, rect.right,
                                         rect.bottom, size.x, size.y);
    if (object->locked) {
        // A locked object never lights up; a click on it is refused with a sound.
        object->hovered = false;
        if (inside && !lockedUnderMouse_) lockedUnderMouse_ = object;
        return false;
    }
    object->hovered = inside;
    if (inside) hoveredObject = object;
    return inside;
}

// Tables are tested first and so take priority. A hovered table becomes the queue's drop target,
// and the table under the mouse may also be a locked one. While a group is being dragged, only
// tables are tested.
void CLevel::HoverPass() {
    hoveredObject = nullptr;
    lockedUnderMouse_ = nullptr;
    CTable* underMouse = nullptr;
    for (auto& t : tables) {
        const bool hovered =
            HoverTest(t.get(), t->IsFree() ? t->RectFree() : t->RectBusy(), CBase::PictureSize(t->texture));
        if (hovered) peopleList->SetDropTarget(t.get());
        if (!underMouse && (hovered || lockedUnderMouse_ == t.get())) underMouse = t.get();
        t->FindHoveredSeat();
    }
    peopleList->SetTableUnderMouse(underMouse);
    if (peopleList->DraggedGroup()) return;
    if (snackStation) HoverTest(snackStation.get(), Tuning.snack.rect, snackStation->SpriteSize());
    HoverTest(trash.get(), Tuning.trash.rect, trash->SpriteSize());
    HoverTest(orderBoard.get(), Tuning.order.rect, orderBoard->SpriteSize());
    if (podium) HoverTest(podium.get(), Tuning.podium.rect, podium->SpriteSize());
    if (phone) HoverTest(phone.get(), Tuning.phone.rect, phone->SpriteSize());
    // The kitchen is told whether the hover is still free. A place it returns replaces the hovered
    // object; otherwise a locked dish may still be noted for refusal.
    if (cPlace* place = kitchen->PickPlace(hoveredObject == nullptr))
        hoveredObject = place;
    else if (!hoveredObject && !lockedUnderMouse_)
        lockedUnderMouse_ = kitchen->LockedDishUnderMouse();
    if (drinkStation) HoverTest(drinkStation.get(), Tuning.drink.rect, drinkStation->SpriteSize());
    if (drive->CarAtWindow()) HoverTest(drive.get(), Tuning.drive.rect, drive->SpriteSize());
    HoverTest(cat.get(), Tuning.cat.rect, cat->SpriteSize());
}

// Acts only on the press: buttonWasUp from the previous step makes a held button count once. A
// click on any hovered object except the cat becomes a waiter task. A click on nothing but a
// locked object is refused, unless a group is being dragged.
void CLevel::HandleClick() {
    const bool buttonDown = (Input.mouseState.buttons[0] & 0x80) != 0;
    if (buttonDown && buttonWasUp && hoveredObject && hoveredObject->GetType() != kTypeCat)
        waiter->AddTask(hoveredObject);
    else if (buttonDown && buttonWasUp && !hoveredObject && lockedUnderMouse_ && !peopleList->DraggedGroup())
        Refuse(*lockedUnderMouse_);
    buttonWasUp = !buttonDown;
}

// A free mark has 0 ticks, so the minimum search takes the first free mark. When all marks are
// busy, it reuses the one with the fewest ticks left.
void CLevel::Refuse(const cObject& object) {
    if (Services) Services->sound.play("error");
    // The newest refusal takes a free mark, else the one closest to its end.
    RefusalMark* slot = &refusalMarks_[0];
    for (RefusalMark& mark : refusalMarks_)
        if (mark.ticks < slot->ticks) slot = &mark;
    // Above the object's middle, clear of the pointer that made the refused action.
    constexpr double kAboveObject = 30;
    slot->at = Point2D(object.position.x, object.position.y - kAboveObject);
    slot->ticks = kRefusalTicks;
}

void CLevel::UpdateRefusalMarks() {
    // Marks count down once per step and stop at 0, which both the draw and Refuse treat as free.
    for (RefusalMark& mark : refusalMarks_) mark.ticks = std::max(0.0, mark.ticks - SimStep);
}

void CLevel::DrawRefusalMarks() {
    if (!RenderPass) return;
    for (const RefusalMark& mark : refusalMarks_) {
        if (mark.ticks <= 0) continue;
        // At age 4 the scale is 0.5+0.7*4/8 = 0.85. It peaks at 1.2 at age 8, then shrinks by 0.05
        // a tick down to 1.0 at age 12. With 9 ticks left, fade is 0.5.
        const double age = kRefusalTicks - mark.ticks;
        // Pops up past its size and settles, then fades out.
        const double pop = age < kRefusalPopTicks ? 0.5 + 0.7 * age / kRefusalPopTicks
                                                  : std::max(1.0, 1.2 - 0.05 * (age - kRefusalPopTicks));
        const double fade = std::min(1.0, mark.ticks / kRefusalFadeTicks);
        DrawScaledPicture(kRefusedPicture, mark.at, static_cast<float>(pop), FadeColour(255 * fade));
    }
}

// Counts consecutive open ticks in which nothing happens. Any activity resets the count, and
// longestQuiet_ keeps the day's longest stretch.
void CLevel::MeasureQuiet() {
    bool quiet = peopleList->IsEmpty() && waiter->HandsEmpty();
    for (const auto& t : tables) quiet = quiet && t->IsFree();
    if (drive && drive->CarPhase() != CDrive::kNoCar) quiet = false;
    if (phone && phone->Phase() != CPhone::kAtRest) quiet = false;
    quietTicks_ = quiet ? quietTicks_ + SimStep : 0;
    if (quietTicks_ > longestQuiet_) longestQuiet_ = quietTicks_;
}

// Lights the trash while the waiter holds a dirty plate and the order board while he holds an
// order. The snack station lights while any busy table wants a snack.
void CLevel::UpdateTargetGlow() {
    trash->targetGlow = waiter->Holds(kItemDirtyPlate);
    orderBoard->targetGlow = waiter->Holds(kItemOrder);
    if (!snackStation) return;
    bool wanted = false;
    for (auto& t : tables)
        if (!t->IsFree() && t->Is(TableState::kSnackWanted)) wanted = true;
    snackStation->targetGlow = wanted;
}

void CLevel::Draw() {
    if (!Built()) return;
    // The drive is drawn in two layers, one on each side of the background, so cars can pass both
    // behind and in front of it.
    drive->DrawBehindBackground();
    DrawBackground();
    drive->DrawInFrontOfBackground();
    // The day is over: no new guests (the endless mode has no closing time).
    if (PlayMode == 0 && LevelClock <= 0) DrawPicture(kClosedPicture, Tuning.common.posClosed);
    kitchen->Draw();
    // Groups join the draw list only for this pass and are removed afterwards, so the list's
    // permanent members stay those of FillDrawList and ApplyUpgrade.
    peopleList->InsertIntoDrawList(drawList);
    // Sorted in the animation pass too: its bookkeeping runs in this order and draws from the
    // game's random numbers, so a run that is never drawn must keep the same order.
    SortDrawList(drawList);
    for (cObject* object : drawList) object->Draw();
    peopleList->RemoveFromDrawList(drawList);
    waiter->DrawMarkers();
    // A group dragged from the queue goes over everything, unless it is previewed on a table.
    if (CPeople* dragged = peopleList->DraggedGroup(); dragged && dragged != peopleList->DroppingGroup())
        dragged->Draw();
    if (RenderPass)
        for (auto& f : flyScores) f->Draw();
    DrawRefusalMarks();
}

// While a new background is introduced, it fades in over the old one.
void CLevel::DrawBackground() {
    if (introBackground) {
        DrawPicture(prevBackgroundPath, kScreenCentre);
        DrawPicture(backgroundPath, kScreenCentre, FadeColour(introAlpha));
    } else {
        DrawPicture(backgroundPath, kScreenCentre);
    }
}

// Table, gas and mood upgrades are bounded: a table upgrade with no reserve left does nothing, and
// gas and each mood kind stop after three. A table upgrade moves the first reserve table into play
// and into the draw list.
void CLevel::ApplyUpgrade(int kind) {
    if (!Built()) return;
    logWrite("Upgrade %d applied\n", kind);
    switch (kind) {
        case kUpgradeTable:
            if (reserveTables.empty()) break;
            drawList.push_back(reserveTables.front().get());
            tables.push_back(std::move(reserveTables.front()));
            reserveTables.erase(reserveTables.begin());
            break;
        case kUpgradePodium:
            if (podium) {
                podium->Upgrade();
            } else {
                // With no podium yet, the upgrade builds one linked to the queue instead of
                // upgrading an existing one.
                podium = std::make_unique<CPodium>();
                podium->SetQueue(peopleList.get());
                drawList.push_back(podium.get());
            }
            break;
        case kUpgradeDrink:
            // A newly built drink station is upgraded at once, just like an existing one.
            if (!drinkStation) {
                drinkStation = std::make_unique<CDrinkStation>();
                drawList.push_back(drinkStation.get());
            }
            drinkStation->Upgrade();
            break;
        case kUpgradeGas:
            if (gasUpgrades < 3) {
                ++gasUpgrades;
                // Each gas upgrade takes one second's worth of ticks off the kitchen's completion
                // time.
                Tuning.kitchen.timeComplete -= kTicksPerSecond;
            }
            break;
        case kUpgradeWaiter: waiter->Upgrade(); break;
        case kUpgradeIncMood:
            kitchen->AddSpeakers();
            // The times between two mood losses grow: the guests stay patient longer.
            if (moodStandUpgrades < 3) {
                ++moodStandUpgrades;
                for (int t = 0; t < kOrdinaryCustomerTypes; ++t) Tuning.customers[t].decMoodStand += 30;
            }
            if (moodSitUpgrades < 3) {
                ++moodSitUpgrades;
                for (int t = 0; t < kOrdinaryCustomerTypes; ++t) Tuning.customers[t].decMoodSit += 30;
            }
            break;
        default: break;
    }
}

// Folds each drawn object's type, state, position and queued visits in draw-list order, then the
// own state of each main object that exists.
void CLevel::FoldState(StateTrace& trace) const {
    for (cObject* object : drawList) {
        trace.foldValue(object->GetType());
        trace.foldValue(object->state);
        trace.foldReal(object->position.x);
        trace.foldReal(object->position.y);
        trace.foldValue(object->queuedVisits);
    }
    if (peopleList) peopleList->FoldState(trace);
    if (waiter) waiter->FoldState(trace);
    if (kitchen) kitchen->FoldState(trace);
    if (podium) podium->FoldState(trace);
    if (phone) phone->FoldState(trace);
    if (drive) drive->FoldState(trace);
    if (cat) cat->FoldState(trace);
}
