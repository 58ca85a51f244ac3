#pragma once
// The automatic player in the restaurant: seats the waiting groups at tables that fit them
// (matching chair colours when it can, booked groups at their table) and gives the waiter one
// useful visit at a time, so that its queue stays short and every visit finds something to do.
#include "bot/bot_hand.h"
#include "bot/bot_target.h"

class CLevel;
enum class TutorialAsk;
class CPeople;
class CTable;
class cObject;

class BotRestaurant {
public:
    // The waiter's queue is kept at this many visits at most (the phone may add one more).
    static constexpr int kMaxQueuedVisits = 2;

    // Starts the next gesture on the hand; false when there is nothing worth doing now.
    bool Decide(CLevel& level, BotHand& hand);

    bool Locate(CLevel& level, const BotTarget& target, int& x, int& y);
    bool UnderPointer(CLevel& level, const BotTarget& target, bool pressed);

private:
    // The items the waiter will hold once its queued visits are done, by table number.
    struct Hands {
        int item[2];
        int table[2];
        int Free() const;
        bool Holds(int kind) const;
        bool HoldsFoodFor(int table) const;
        void Take(int kind, int tableNumber);
        void Drop(int kind, int tableNumber = -1);
    };
    // `doomed`: a queued visit will find no free hand (the waiter then drops its whole queue).
    Hands Projected(CLevel& level, bool& doomed) const;

    // A click on one target, or a drag from one to the other.
    struct Plan {
        bool valid = false;
        bool drag = false;
        BotTarget from, to;
    };
    // What to do now, read from the restaurant alone (the same question asked again before
    // the press must give the same answer).
    Plan Choose(CLevel& level) const;
    Plan FollowHint(CLevel& level, TutorialAsk ask) const;
    Plan SeatAGroup(CLevel& level) const;
    Plan NextVisit(CLevel& level) const;
    Plan DeliverWhatIsHeld(CLevel& level, const Hands& hands) const;
    Plan UseAFreeHand(CLevel& level, const Hands& hands) const;
    Plan CarryACookedDish(CLevel& level, const Hands& hands) const;
    Plan FetchADrink(CLevel& level, const Hands& hands) const;
    Plan CheerOrTidyUp(CLevel& level, const Hands& hands) const;
    Plan Visit(CLevel& level, cObject* object) const;
    CTable* TableToServe(CLevel& level, const Hands& hands) const;
    CTable* MostUrgentTable(CLevel& level, int state) const;
    bool QueueUnhappy(CLevel& level) const;
    bool SongRunning(CLevel& level) const;
};
