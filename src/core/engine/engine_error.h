#pragma once
// The engine's fatal-problem messages: written to the log and shown in the error box of the
// running game (tests catch them instead).
#include <functional>
#include <string>

void showEngineError(const std::string& text);

// Replaces the error box (null restores it); the tests read the messages this way.
void setEngineErrorSink(std::function<void(const std::string&)> sink);
