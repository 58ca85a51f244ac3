#include "engine/render.h"

#include "platform/graphics.h"
#include "platform/platform.h"

void GE_Render::beginScene() { platform().graphics().beginScene(); }
void GE_Render::clear(uint32_t argb) { platform().graphics().clear(argb); }
void GE_Render::endScene() { platform().graphics().endScene(); }
void GE_Render::present() { platform().graphics().present(); }
void GE_Render::drawFps(double, int, int, uint32_t) {}
