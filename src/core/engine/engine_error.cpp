#include "engine/engine_error.h"

#include "base/log.h"
#include "platform/platform.h"

namespace {
std::function<void(const std::string&)>& errorSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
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
    if (hasPlatform()) platform().showError("Tumblewick", text);
}

void setEngineErrorSink(std::function<void(const std::string&)> sink) { errorSink() = std::move(sink); }
