#pragma once
// The engine's fatal-problem messages: written to the log and shown in the error box of the
// running game (tests catch them instead).
#include <functional>
#include <string>

// Only the first problem of a run opens the error box, and the box names the log; a damaged
// archive would otherwise open one box per missing picture. Every problem is logged.
void showEngineError(const std::string& text);

// Starts a run: its first problem opens the box again.
void resetEngineErrorBox();

// Replaces the error box (null restores it); the tests read the messages this way.
void setEngineErrorSink(std::function<void(const std::string&)> sink);
