#pragma once
// Day records as JSON, for the level tool: every field of the record under its own name; tables,
// groups, calls and cars as arrays of objects; the walk grid as 37 rows of 50 characters
// ('.' walkable, '#' blocked).
#include "game/data/json_value.h"
#include "game/data/level_record.h"

#include <string>

JsonValue DayRecordToJson(const DayRecord& record);
// False with a message naming the field when the document does not describe a day.
bool DayRecordFromJson(const JsonValue& json, DayRecord& out, std::string& error);
