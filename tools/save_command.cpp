// tumblewick-tool save: what a player's save file holds, for players and support.
//   save show FILE    the header, both high-score tables and every profile as JSON
//   save check FILE   exit 0 for a sound save; 1 with the reasons for a damaged one
#include "game/data/json_value.h"
#include "platform/files.h"
#include "resources/xml.h"
#include "settings/save_format.h"
#include "tool_commands.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Prints the message to stderr after the tool's prefix and returns 1, so a caller can return the
// result directly as its exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "tumblewick-tool save: %s\n", message.c_str());
    return 1;
}

// The fixed array of kNameUnits UTF-16 units goes through nameText and then wideToNarrow, so the
// JSON holds a narrow string.
JsonValue nameJson(const char16_t (&name)[kNameUnits]) { return JsonValue::text(wideToNarrow(nameText(name))); }

JsonValue highScoresJson(const SaveData& data) {
    // Table t is labelled kTableNames[t], so the order of these labels must follow the order of
    // data.highScores.
    static const char* const kTableNames[kHighScoreTables] = {"career", "endless"};
    JsonValue tables = JsonValue::array();
    for (int t = 0; t < kHighScoreTables; ++t) {
        JsonValue entries = JsonValue::array();
        for (const HighScoreEntry& entry : data.highScores[t]) {
            JsonValue e = JsonValue::object();
            e.set("name", nameJson(entry.name));
            e.set("score", JsonValue::number(entry.score));
            entries.push(std::move(e));
        }
        JsonValue table = JsonValue::object();
        table.set("table", JsonValue::text(kTableNames[t]));
        table.set("entries", std::move(entries));
        tables.push(std::move(table));
    }
    return tables;
}

JsonValue profileJson(const ProfileRecord& p) {
    JsonValue out = JsonValue::object();
    out.set("name", nameJson(p.name));
    out.set("reachedDay", JsonValue::number(p.reachedDay));
    out.set("hasSavedDay", JsonValue::number(p.hasSavedDay));
    out.set("savedDay", JsonValue::number(p.savedDay));
    out.set("savedScore", JsonValue::number(p.savedScore));
    out.set("savedStars", JsonValue::number(p.savedStars));
    return out;
}

// Every fault of a readable save: its layout, then the values out of range.
std::vector<std::string> problemsOf(const SaveReading& reading) {
    // Layout faults found while reading come first, then the range faults.
    std::vector<std::string> problems = reading.problems;
    // sanitizeSave runs on a copy, so reading.data keeps the values as stored and only the lines
    // it returns are kept.
    SaveData copy = reading.data;
    for (std::string& line : sanitizeSave(copy)) problems.push_back(std::move(line));
    return problems;
}

// On failure this prints the reason, sets status to 1 and returns nullopt; on success status is
// left alone. A save that is readable but damaged still comes back, with its faults kept in the
// reading.
std::optional<SaveReading> readSaveFile(const std::string& path, int& status) {
    std::string why;
    // kMaxSaveBytes caps how much is read, and why receives the reason when the read fails.
    auto bytes = readWholeFile(path, &why, kMaxSaveBytes);
    if (!bytes) {
        status = fail("cannot read '" + path + "' (" + why + ")");
        return std::nullopt;
    }
    SaveReading reading = readSave(*bytes);
    // Only a file that cannot be taken as a save stops here; faults in a readable save are
    // reported by the callers instead.
    if (!reading.readable) {
        status = fail(path + ": not a save file: " + reading.reason);
        return std::nullopt;
    }
    return reading;
}

// The values as stored, so that support sees what the file holds; its faults are listed too.
int show(const std::string& path) {
    int status = 0;
    std::optional<SaveReading> reading = readSaveFile(path, status);
    if (!reading) return status;
    const SaveData& data = reading->data;
    JsonValue out = JsonValue::object();
    // The constant is written rather than a field of the file, since readSave has already accepted
    // the file as a save.
    out.set("magic", JsonValue::number(kSaveMagic));
    out.set("currentProfile", JsonValue::number(data.currentProfile));
    out.set("soundVolume", JsonValue::number(data.soundVolume));
    out.set("musicVolume", JsonValue::number(data.musicVolume));
    out.set("highScores", highScoresJson(data));
    JsonValue profiles = JsonValue::array();
    for (const ProfileRecord& p : data.profiles) profiles.push(profileJson(p));
    out.set("profiles", std::move(profiles));
    JsonValue problems = JsonValue::array();
    // Faults go into the "problems" array, and show still returns 0, so only check turns them into
    // a failing status.
    for (const std::string& line : problemsOf(*reading)) problems.push(JsonValue::text(line));
    out.set("problems", std::move(problems));
    std::fputs(out.write().c_str(), stdout);
    return 0;
}

int check(const std::string& path) {
    int status = 0;
    std::optional<SaveReading> reading = readSaveFile(path, status);
    if (!reading) return status;
    std::vector<std::string> problems = problemsOf(*reading);
    for (const std::string& line : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), line.c_str());
    // Any fault gives exit status 1; the summary line is printed only for a save with none.
    if (!problems.empty()) return 1;
    std::printf("%s: a sound save with %zu profiles\n", path.c_str(), reading->data.profiles.size());
    return 0;
}

int runSave(const std::vector<std::string>& args) {
    // A usage error exits with 2, apart from the 1 that means an unreadable or damaged save.
    if (args.size() != 2 || (args[0] != "show" && args[0] != "check")) {
        std::fprintf(stderr, "usage: tumblewick-tool save show|check FILE\n");
        return 2;
    }
    return args[0] == "show" ? show(args[1]) : check(args[1]);
}

// This namespace-scope object registers the group during static initialization, before main looks
// through toolCommands().
ToolCommandRegistration registration({"save", "show|check FILE", runSave});

}  // namespace
