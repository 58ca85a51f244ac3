// tumblewick-tool: commands for content authors. Each command group lives in its own file and
// registers itself here.
#include "tool_commands.h"

#include <cstdio>
#include <string>
#include <vector>

// The vector is a function-local static, so registrations running from other files' static
// initializers find it constructed whatever order those files are initialized in.
std::vector<ToolCommand>& toolCommands() {
    static std::vector<ToolCommand> commands;
    return commands;
}

ToolCommandRegistration::ToolCommandRegistration(ToolCommand command) { toolCommands().push_back(std::move(command)); }

namespace {
void usage() {
    std::fprintf(stderr, "Usage: tumblewick-tool GROUP COMMAND [ARGS]\n");
    for (const ToolCommand& c : toolCommands()) std::fprintf(stderr, "  %s %s\n", c.group.c_str(), c.usage.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help") {
        usage();
        // With no arguments the exit status is 2, as for a usage error; an explicit --help exits
        // 0.
        return args.empty() ? 2 : 0;
    }
    for (const ToolCommand& c : toolCommands()) {
        // The first group whose name matches runs, and it receives only the arguments after the
        // group name.
        if (c.group == args[0]) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::fprintf(stderr, "tumblewick-tool: unknown command group '%s'\n", args[0].c_str());
    usage();
    return 2;
}
