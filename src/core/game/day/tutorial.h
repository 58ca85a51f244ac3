#pragma once
// The guided days of the first world. On each of them a small step machine watches the
// restaurant, moves on from hint to hint when the player has done what the hint asks, locks
// what the hint does not teach yet, opens and closes the arrival queue and keeps the current
// hint on the hint panel. The level runs it once per simulation step; other days have none.

class CLevel;

// A guided day: the hint tutorial it shows (numbered from 0) and the last of its hints.
struct TutorialDay {
    int day;
    int tutorial;
    int lastHint;
};

// The guided day numbered `day` of the first world, or null when that day has no tutorial.
const TutorialDay* FindTutorialDay(int day);

// One step of the day's machine: its preamble, the case of the current hint, then the hint
// display. Nothing on a day without a tutorial.
void RunTutorialStep(CLevel& level);

// What the hint on show asks the player to do next. The automatic player reads it to act as a
// person who follows the hint; the locks keep everything else out of reach anyway.
enum class TutorialAsk {
    kNothing,       // no tutorial, or its last step is over: play freely
    kWait,          // nothing to do but wait (the guests read, eat, leave; a dish cooks)
    kSeatGroup,     // drag the waiting group onto a free table
    kServeTables,   // click the tables that want something (order, dish, bill, plates)
    kHandInOrders,  // hand the orders in at the board
    kTakeDishes,    // pick the ready dishes up from the counter
    kEmptyPlates,   // carry the plates to the bin
    kServeCar,      // take the order of the car at the window
    kSing,          // sing on the podium
    kSeatVip,       // seat the booked group at its table
    kPlayFreely,    // the hint only tells: carry on with the service
};
TutorialAsk CurrentTutorialAsk(const CLevel& level);
