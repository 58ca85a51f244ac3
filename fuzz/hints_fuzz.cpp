// Any bytes as the tutorial hints file: the panel reads it, and the hints of a tutorial are
// shown, updated, drawn and hidden again with the pictures they name held and given back.
#include "menus/game_panel.h"
#include "menus/hint_panel.h"
#include "resources/xml.h"
#include "ui_fuzz.h"

#include <cstddef>
#include <cstdint>

namespace {
struct Root : cView {
    Root() : cView(nullptr) {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzResources resources;
    const cXmlNode document(data, size, "fuzz");
    const cXmlNode* root = rootElement(document);
    if (!root) return 0;
    Root screen;
    auto* panel = new cHintPanel(&screen);
    panel->LoadHints(*root);
    screen.ParentShown();
    screen.ParentActivated();
    // The tutorial follows from the input's length (one before the first to one past the last),
    // so that a run shows one tutorial's hints.
    const int tutorial = static_cast<int>(size % (cHintPanel::kTutorials + 2)) - 1;
    panel->AcquireHintResources(tutorial);
    for (int hint = -1; hint <= 24; hint += 5) {
        panel->ShowHint(tutorial, hint);
        runFrames(screen, 2);
        panel->HideHint();
        runFrames(screen, 1);
    }
    panel->ReleaseHintResources();
    return 0;
}
