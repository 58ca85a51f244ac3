#include "web/web_platform.h"

#include "platform/files.h"

#include <emscripten.h>

void WebPlatform::waitMessage(Message& out) {
    if (!peekMessage(out)) out = Message{MessageKind::Activate, 0, false, false};
}

namespace {
// The page mounts the folder on IndexedDB before the game starts; syncfs(false) writes the
// memory copy out. A write that arrives while one is running is done when that one ends.
void syncToBrowserStorage() {
    EM_ASM({
        if (!Module.twStorage) return;
        if (Module.twStorage.busy) {
            Module.twStorage.again = true;
            return;
        }
        const sync = function() {
            Module.twStorage.busy = true;
            Module.twStorage.again = false;
            FS.syncfs(
                false, function(error) {
                    Module.twStorage.busy = false;
                    if (error) console.error('Saving into the browser storage failed: ' + error);
                    if (Module.twStorage.again)
                        sync();
                    else if (Module.onStorageSynced)
                        Module.onStorageSynced();
                });
        };
        sync();
    });
}
}  // namespace

void keepPlayerFilesInBrowserStorage() { setDurableWriteListener(syncToBrowserStorage); }
