#pragma once
// What the entry needs from Windows: the folder of the executable and the command line, both as
// UTF-8 (the narrow argv of Windows is in the user's code page and loses other letters).
#include <string>
#include <vector>

std::string windowsExecutableFolder();
std::vector<std::string> windowsArguments();
// The game is a windowed program; started from a console (the headless runs, --help), it
// writes there, unless its output already goes somewhere (a pipe, a file).
void windowsUseParentConsole();
