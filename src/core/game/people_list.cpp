/*
 * Holds groups that wait for their arrival time, booked groups that wait for a call to be
 * confirmed or dropped, and the seven entrance places. Bookings move first in, first out from the
 * waiting deque to the confirmed list, and confirming a booking marks its table VIP.
 */
#include "game/people_list.h"

#include "game/random.h"
#include "game/table.h"

#include <cstdlib>

void CPeopleList::AddGroup(std::unique_ptr<CPeople> group, double arrivalTicks) {
    pendingGroups_.push_back(std::move(group));
    arrivalTimes_.push_back(arrivalTicks);
}

void CPeopleList::AddBookedGroup(int size, int tableNumber, bool withSnack) {
    PlannedGroup record;
    // Clamped to 1..kGroupPeople. Every person gets type 1 and colour 6, so CPeople marks the
    // group VIP.
    record.people = size < 1 ? 1 : (size > kGroupPeople ? kGroupPeople : size);
    for (int i = 0; i < record.people; ++i) {
        record.types[i] = 1;
        record.colours[i] = 6;
    }
    if (withSnack) {
        // About half the time the snack becomes the first wish, otherwise the second, due after
        // 170 to 425 seconds.
        const bool menuWish = std::rand() % 2 == 0;
        const int seconds = RandomInRange(170, 425);
        (menuWish ? record.wish1 : record.wish2) = true;
        (menuWish ? record.wish1Seconds : record.wish2Seconds) = seconds;
    }
    auto group = std::make_unique<CPeople>(record);
    group->SetBookedTable(tableNumber);
    bookedWaiting_.push_back(std::move(group));
}

void CPeopleList::ConfirmBooking() {
    if (bookedWaiting_.empty()) return;
    // Only the oldest waiting booking is confirmed. Without a table list or a matching table
    // number it is still confirmed, but with no reserved table.
    std::unique_ptr<CPeople> group = std::move(bookedWaiting_.front());
    bookedWaiting_.pop_front();
    if (tables_) {
        for (auto& table : *tables_) {
            if (table->Number() != group->BookedTable()) continue;
            group->SetReservedTable(table.get());
            table->SetVip(true);
            break;
        }
    }
    bookedConfirmed_.push_back(std::move(group));
}

void CPeopleList::DropBooking() {
    if (!bookedWaiting_.empty()) bookedWaiting_.pop_front();
}

bool CPeopleList::IsEmpty() const { return CountGroups() == 0; }

int CPeopleList::CountGroups() const {
    int n = 0;
    for (const CPeople* p : places_) n += p != nullptr;
    return n;
}

void CPeopleList::FreePlace(int index) {
    if (index < 0 || index > 6) return;
    // Moves the later places forward by one: freeing place 2 moves 3..6 to 2..5 and clears place
    // 6.
    for (int i = index; i < 6; ++i) places_[i] = places_[i + 1];
    places_[6] = nullptr;
}

void CPeopleList::RemoveFromDrawList(DrawList& list) {
    // Drops every draw-list entry of type kTypePeople.
    std::erase_if(list, [](cObject* o) { return o->GetType() == kTypePeople; });
}
