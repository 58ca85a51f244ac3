// tumblewick-tool level: show the days of a level pack as JSON and build packs from such files.
//   level dump PACK [INDEX]        every day (a JSON array) or the one day INDEX (a JSON object)
//   level build OUT.qlp DAY.json...  one day per file, in order; a value the game would change
//                                    or drop is refused with its file, day and field
#include "game/data/day_plan.h"
#include "game/data/json_value.h"
#include "game/data/level_json.h"
#include "game/data/level_record.h"
#include "platform/files.h"
#include "tool_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "tumblewick-tool level: %s\n", message.c_str());
    return 1;
}

bool parseIndex(const std::string& text, size_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
    out = std::strtoul(text.c_str(), nullptr, 10);
    return true;
}

int dump(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 3) return fail("usage: level dump PACK [INDEX]");
    auto bytes = readWholeFile(args[1]);
    if (!bytes) return fail("cannot read '" + args[1] + "'");
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    PackIndex index = IndexLevelPack(data, bytes->size());
    if (!index.problem.empty())
        std::fprintf(stderr, "tumblewick-tool level: %s: %s\n", args[1].c_str(), index.problem.c_str());

    auto record = std::make_unique<DayRecord>();
    if (args.size() == 3) {
        size_t which = 0;
        if (!parseIndex(args[2], which)) return fail("bad index '" + args[2] + "'");
        if (which >= index.recordOffsets.size())
            return fail("index " + args[2] + " out of range (the pack holds " +
                        std::to_string(index.recordOffsets.size()) + " days)");
        DecodeDayRecord(data + index.recordOffsets[which], *record);
        std::fputs(DayRecordToJson(*record).write().c_str(), stdout);
        return 0;
    }
    JsonValue all = JsonValue::array();
    for (size_t offset : index.recordOffsets) {
        DecodeDayRecord(data + offset, *record);
        all.push(DayRecordToJson(*record));
    }
    std::fputs(all.write().c_str(), stdout);
    return index.problem.empty() ? 0 : 1;
}

int build(const std::vector<std::string>& args) {
    if (args.size() < 3) return fail("usage: level build OUT.qlp DAY.json...");
    std::vector<DayRecord> records(args.size() - 2);
    for (size_t i = 2; i < args.size(); ++i) {
        auto text = readWholeFile(args[i]);
        if (!text) return fail("cannot read '" + args[i] + "'");
        JsonParseResult parsed = ParseJson(*text);
        if (!parsed.value) return fail(args[i] + ": " + parsed.error);
        std::string error;
        if (!DayRecordFromJson(*parsed.value, records[i - 2], error)) return fail(args[i] + ": " + error);
        // The game would change or drop this value on loading: the author hears it now.
        const std::string problem = DayRecordProblem(records[i - 2]);
        if (!problem.empty()) return fail(args[i] + ": day " + std::to_string(i - 2) + ": " + problem);
    }
    // Content files: written with the usual permissions (the user's umask), not as private saves.
    const std::string pack = BuildLevelPack(records);
    FILE* out = std::fopen(args[1].c_str(), "wb");
    if (!out) return fail("cannot write '" + args[1] + "'");
    const bool written = std::fwrite(pack.data(), 1, pack.size(), out) == pack.size();
    if (std::fclose(out) != 0 || !written) return fail("cannot write '" + args[1] + "'");
    return 0;
}

int runLevel(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "dump") return dump(args);
    if (!args.empty() && args[0] == "build") return build(args);
    return fail("usage: level dump PACK [INDEX] | level build OUT.qlp DAY.json...");
}

ToolCommandRegistration registration({"level", "dump PACK [INDEX] | build OUT.qlp DAY.json...", runLevel});

}  // namespace
