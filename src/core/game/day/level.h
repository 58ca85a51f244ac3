#pragma once
// The restaurant of one day: built from its pack record and levels.xml, updated once per
// simulation step in a fixed order, drawn in depth order.
#include "game/calls/drive.h"
#include "game/calls/phone.h"
#include "game/customers/people_list.h"
#include "game/data/day_plan.h"
#include "game/effects/cat.h"
#include "game/effects/fly_score.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/order_board.h"
#include "game/model/base.h"
#include "game/model/counters.h"
#include "game/model/draw_list.h"
#include "game/staff/waiter.h"
#include "game/stations/drink_station.h"
#include "game/stations/podium.h"
#include "game/stations/snack_station.h"
#include "game/stations/trash.h"
#include "game/tables/table.h"

#include <memory>
#include <string>
#include <vector>

class cXmlNode;

enum UpgradeKind : int {
    kUpgradeTable = 1,
    kUpgradePodium,
    kUpgradeDrink,
    kUpgradeGas,
    kUpgradeWaiter,
    kUpgradeIncMood
};

// The pack of a day: the career worlds' "packs/<w>/0.qlp", the endless "packs/<d>/endless.qlp".
std::string LevelPackPath(bool endless, int world);

class CLevel : public CBase {
public:
    CLevel() = default;
    virtual ~CLevel();
    int Load() override;
    void Update() override;
    void Draw() override;
    virtual void ApplyUpgrade(int kind);

    void Unload();
    void Restart();
    CTable* FindTable(int number);
    bool IsEmpty() const;
    void NextHint();
    void PreviousHint();
    // Folds the state of every object into the trace.
    void FoldState(StateTrace& trace) const;

    // False when the day had no record: nothing was built.
    bool Built() const { return waiter != nullptr; }
    // The longest time (ticks) the open day has had nothing for the waiter to do: nobody in the
    // queue or at a table, no car, no call, empty hands.
    double LongestQuietTicks() const { return longestQuiet_; }
    // Why the day was not built (the pack is missing, damaged or too short); empty when built.
    const std::string& BuildProblem() const { return buildProblem_; }
    // The day's pace from its record (PaceFactor is this divided by 10).
    double DayPace() const { return dayPace_; }
    // Answers an action the object refuses (a locked object clicked, a group let go on a table
    // that cannot take it): the error sound and a red cross over the object for a moment. The
    // game's state and score stay as they are.
    void Refuse(const cObject& object);
    // The refusal crosses showing now: where, and ticks left.
    struct RefusalMark {
        Point2D at;
        double ticks = 0;
    };
    static constexpr int kRefusalMarks = 4;
    const RefusalMark (&RefusalMarks() const)[kRefusalMarks] { return refusalMarks_; }

    DrawList drawList;
    std::vector<std::unique_ptr<CTable>> tables;
    std::vector<std::unique_ptr<CTable>> reserveTables;
    std::unique_ptr<CWaiter> waiter;
    cObject* hoveredObject = nullptr;
    std::unique_ptr<CDrinkStation> drinkStation;
    std::unique_ptr<CSnackStation> snackStation;
    std::unique_ptr<CPodium> podium;
    std::unique_ptr<CPhone> phone;
    std::unique_ptr<CDrive> drive;
    std::unique_ptr<CTrash> trash;
    std::unique_ptr<COrder> orderBoard;
    std::unique_ptr<CKitchen> kitchen;
    std::unique_ptr<CPeopleList> peopleList;
    std::unique_ptr<CCat> cat;
    std::vector<std::unique_ptr<CFlyScore>> flyScores;
    bool buttonWasUp = true;
    std::string backgroundPath, prevBackgroundPath, addingObject;
    bool introBackground = false, introBar = false, introObject = false;
    double introAlpha = 0;
    double introDirection = 1;
    double introPause = 40;
    double introBlinks = 0;
    bool tutorialDay = false;
    int hintStep = -1;
    double hintTimer = 0;
    double endlessTimer = 0;
    int gasUpgrades = 0, moodStandUpgrades = 0, moodSitUpgrades = 0;

private:
    double dayPace_ = 10;
    cObject* lockedUnderMouse_ = nullptr;  // a locked object under the mouse, none hovered
    RefusalMark refusalMarks_[kRefusalMarks];
    double quietTicks_ = 0;
    double longestQuiet_ = 0;
    std::string buildProblem_;
    void BuildDay();
    void ResetDay();
    void ReadDecor(const cXmlNode* element);
    void BuildTables(const DayPlan& plan);
    void BuildQueue(const DayPlan& plan);
    void BuildCalls(const DayPlan& plan);
    void BuildWaiter(const DayPlan& plan);
    void FillDrawList();
    void RunIntroduction();
    void ChooseBlinkingPlates();
    void HoverPass();
    bool HoverTest(cObject* object, const PickRect& rect, Point2D size);
    void DrawBackground();
    void HandleClick();
    void UpdateTargetGlow();
    void UpdateRefusalMarks();
    void DrawRefusalMarks();
    void MeasureQuiet();
    cObject* IntroducedObject();
};
