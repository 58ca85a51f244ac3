#include "game/base.h"

#include "app/globals.h"

GE_Render& CBase::render() { return G->render; }
GE_Timer& CBase::timer() { return G->timer; }
GE_Input& CBase::input() { return G->input; }
cResourceManager& CBase::resources() { return G->resources; }
