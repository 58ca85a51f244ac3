/*
 * Builds a customer group from its planned record, with one figure per person, and converts its
 * wish times from seconds to ticks.
 */
#include "game/people.h"

#include "game/tuning.h"

CPeople::CPeople(const PlannedGroup& record) {
    for (int i = 0; i < record.people; ++i)
        figures_.push_back(std::make_unique<CHuman>(record.types[i], record.colours[i]));
    vip_ = record.people > 0 && record.colours[0] == 6;
    if (record.wish1) wish1_ = record.wish1Seconds * kTicksPerSecond;
    if (record.wish2) wish2_ = record.wish2Seconds * kTicksPerSecond;
}
