#pragma once
// What the interface targets share: a resource cache whose pictures are made up (no file is
// opened), a renderer without a device, and frames of updates and drawing as the game runs them.
#include "engine/bitmap.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "resources/resource_manager.h"
#include "ui/display_list.h"
#include "ui/view.h"

#include <memory>
#include <string>

// One run's resource cache, given back at the end of the run (the cache keeps a record of every
// name it is asked for, and the fuzzer asks for many).
class FuzzResources {
public:
    FuzzResources() {
        setDataDirectory("/nonexistent/fuzz-data");
        manager_.setLoaders({[](Bitmap& out, const std::string&) { return madeUp(out); },
                             [](AnimBitmap&, const std::string&) { return -1; }});
        setResourceManager(&manager_);
    }
    ~FuzzResources() {
        manager_.releaseAll();
        setResourceManager(nullptr);
    }

private:
    static int madeUp(Bitmap& out) {
        out.width = out.height = out.textureWidth = out.textureHeight = 64;
        out.uMax = out.vMax = 1;
        out.rect = {0, 0, 64, 64};
        return 0;
    }
    cResourceManager manager_;
};

// Frames of the interface: the views update, then the display list draws.
inline void runFrames(iView& root, int frames) {
    static NullGraphicsDevice device;
    static GE_Render render;
    render.useDevice(&device);
    InterfaceStep = FrameStep = 1;
    for (int i = 0; i < frames; ++i) {
        root.Update();
        displayList().draw(render);
    }
    render.flush();
}
