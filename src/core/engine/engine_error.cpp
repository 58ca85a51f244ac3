#include "engine/engine_error.h"

#include "base/log.h"
#include "platform/platform.h"

namespace {
std::function<void(const std::string&)>& errorSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

bool& boxShown() {
    static bool shown = false;
    return shown;
}

std::string furtherProblemsNote() {
    if (Log && Log->isOpen()) return "Further problems are written to the log only:\n" + Log->path();
    return "Further problems are not shown.";
}
}  // namespace

void showEngineError(const std::string& text) {
    logWrite("%s\n", text.c_str());
    if (errorSink()) {
        errorSink()(text);
        return;
    }
    // The error box exists only during a run (the platform is installed then); its caption is
    // the window title.
    if (!hasPlatform() || boxShown()) return;
    boxShown() = true;
    platform().showError("Tumblewick", text + "\n\n" + furtherProblemsNote());
}

void resetEngineErrorBox() { boxShown() = false; }

void setEngineErrorSink(std::function<void(const std::string&)> sink) { errorSink() = std::move(sink); }
