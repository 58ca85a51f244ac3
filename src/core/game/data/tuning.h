#pragma once
// The game-wide tuning record: every key of the tuning files, converted to the game's units
// (times in ticks of 1/85 s, speeds per tick, grid cells for the "pnt" pairs).
#include "engine/timer.h"
#include "game/model/geometry.h"

#include <string>

inline constexpr int kCustomerTypes = 5;  // GIRL1, MAN1, GIRL2, MAN2, VIP1
inline constexpr int kOrdinaryCustomerTypes = 4;
inline constexpr int kColourCount = 7;  // nocolor, red, green, blue, yellow, purple, vip
inline constexpr int kEndlessPool = 16;
inline constexpr int kItemKinds = 5;  // FOOD, DRINK, SNACK, DIRTY_PLATE, ORDER
inline constexpr int kWaiterAnimations = 24;

struct PickRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct CustomerTiming {
    double decMoodStand = 0, decMoodSit = 0, orderFood = 0, eatFood = 0, orderSnack = 0;
    double incMoodOrder = 0, incMoodSnack = 0, incMoodFood = 0, incMoodPay = 0;
};

struct CommonTuning {
    Point2D offsetNumPlate, offsetNumTable, offsetVipTable, offsetFence, posClosed, offsetChairFactor;
};

struct EndlessTuning {
    double delaySpeedUp = 0;  // ticks
    double koefSpeedUp = 0;
    int groupSizes[kEndlessPool] = {};
    double groupIntervals[kEndlessPool] = {};  // ticks
    double carIntervals[kEndlessPool] = {};
    double callIntervals[kEndlessPool] = {};
};

struct PeopleTuning {
    Point2D offsetMoodList, offsetMoodTable, offsetMoodOfHuman, offsetMoodOfTable2, offsetMoodOfTable4,
        offsetMoodOfTable6, offset, offsetOfChair, offsetHeadOfFoot;
    PickRect rect;
    Rgb colours[kColourCount];
};

struct TableTuning {
    PickRect rectFree, rectBusy;
    Point2D offsetPoint, offsetFlag, offsetIconOfTable;
    Point2D offsetChair[3], offsetPlate[3];
};

struct WaiterTuning {
    Point2D handLeft[kWaiterAnimations], handRight[kWaiterAnimations];  // by waiter animation
    Point2D offsetCenter;
    double speed = 0;      // pixels per tick
    double timeSpeak = 0;  // ticks
};

struct StationTuning {  // drink, snack, trash and order board
    PickRect rect;
    GridCell pnt;
    Point2D pos, offsetFlag;
    double timeComplete = 0;  // drink station only, ticks
    int incMoodPoint = 0;     // drink station only
};

struct PodiumTuning {
    PickRect rect;
    int percVolumeDown = 0;
    GridCell pnt;
    Point2D pos, posItem[3], offsetFlag, posLight[11];
    Rgb startColour, middleColour, endColour;
    double readyTime = 0, genericTime = 0, tolmSong = 0, timeLightCycle = 0;  // ticks
    int incMoodPoint = 1;
};

struct KitchenTuning {
    Point2D barPos;
    PickRect rect;
    GridCell pnt[4];
    Point2D pos[4], offsetFlag[4];
    double timeComplete = 0;
};

struct CookTuning {
    Point2D posPot, posDoorRefrigerator, posFood;
    Point2D pntIdleStand, pntGetOrder, pntRefrigerator, pntBoard, pntGas;  // pixels, read as integers
    double speed = 0;
    double timeCooking = 0;
};

struct DriveTuning {
    PickRect rect;
    GridCell pnt;
    Point2D posWindowBack, posDoorBack, posWindow, posCar, posDriveNum, posIcon, offsetFlag, offsetMood;
    double posCar1Y = 0, posCar2Y = 0;
    double speedDriveUpCar = 0;
    double timeWaitOrder = 0, timeWaitFood = 0;  // ticks
};

struct PhoneTuning {
    PickRect rect;
    GridCell pnt;
    Point2D pos, posProgress, posIcon, offsetFlag;
    double ringTime = 0, delayRing = 0;  // ticks
};

struct CatTuning {
    PickRect rect;
    Point2D startPos, endPos, offTailOfCat;
    double speed = 0;
};

struct FlyScoreTexts {
    std::u16string dirtyPlate, order, food, pay, colour;
};

struct ActionTexts {
    std::u16string order, food, pay, clean;
    Rgb orderColour, foodColour, payColour, cleanColour;
};

struct GameTuning {
    CommonTuning common;
    EndlessTuning endless;
    PeopleTuning people;
    CustomerTiming customers[kCustomerTypes];
    Point2D queuePoints[7];
    TableTuning tables[3];  // 2, 4 and 6 seats
    Point2D itemHandOffset[kItemKinds];
    WaiterTuning waiter;
    StationTuning drink, snack, trash, order;
    PodiumTuning podium;
    KitchenTuning kitchen;
    CookTuning cook;
    DriveTuning drive;
    PhoneTuning phone;
    CatTuning cat;
    FlyScoreTexts flyScore;
    ActionTexts actionTexts;
};

extern GameTuning Tuning;

// The tuning of a table size (2, 4 or 6 seats), or null for any other size.
const TableTuning* TableTuningFor(int seats);

// The relaxed pace: every wait that wears a guest's or a car's patience (the time between two
// mood losses in the queue, at the table, for a snack; a car's wait for its order and its food)
// lasts this many times as long.
inline constexpr double kRelaxedPatience = 1.5;
void relaxPatience(GameTuning& tuning);
