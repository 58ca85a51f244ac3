#pragma once
// A command group of tumblewick-tool ("archive", "font", "level", ...). A group's file defines
//   static ToolCommandRegistration reg({"archive", "pack|list|extract ...", runArchive});
// and runArchive receives the arguments after the group name and returns the exit status.
#include <functional>
#include <string>
#include <vector>

struct ToolCommand {
    std::string group;
    std::string usage;
    std::function<int(const std::vector<std::string>&)> run;
};

struct ToolCommandRegistration {
    explicit ToolCommandRegistration(ToolCommand command);
};

std::vector<ToolCommand>& toolCommands();
