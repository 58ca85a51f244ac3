/*
 * Helpers for the save records: whether a profile has anything for the progress block, the
 * first-run state, and copying names into and out of the fixed 50-unit arrays.
 */
#include "settings/save_data.h"

#include <algorithm>

bool ProfileRecord::HasExtras() const {
    return storiesSeen != 0 ||
           std::any_of(std::begin(days), std::end(days), [](const DayResult& d) { return d != DayResult{}; });
}

SaveData freshSaveData() {
    SaveData data;
    for (auto& table : data.highScores)
        for (HighScoreEntry& entry : table) setName(entry.name, u"---");
    return data;
}

void setName(char16_t (&target)[kNameUnits], std::u16string_view name) {
    std::fill(std::begin(target), std::end(target), u'\0');
    // The array is zeroed first and at most 49 units are copied, so the last unit is always 0.
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kNameUnits - 1), target);
}

std::u16string nameText(const char16_t (&name)[kNameUnits]) {
    size_t length = 0;
    while (length < kNameUnits && name[length] != 0) ++length;
    return std::u16string(name, length);
}
