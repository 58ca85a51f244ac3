/*
 * Defines the shared application flags with their starting values; resetAppState sets every one
 * back to those same values, so a flag added here needs a matching line there.
 */
#include "base/app_state.h"

int AppMode = 0;
bool ModeSwitchPending = true;
int ComicNumber = 0;
int PlayMode = 0;
bool QuickStart = false;
int FullScreen = 0;
bool FullScreenRequest = false;
bool AppActive = false;
int ShowFps = 0;
int DebugCheats = 0;
int LoadingLog = 0;
int CodePage = 1250;
std::string RunStr;
bool RelaxedPace = false;
bool LargeCursor = false;
bool ComfortsChanged = false;

void resetAppState() {
    AppMode = 0;
    ModeSwitchPending = true;
    ComicNumber = 0;
    PlayMode = 0;
    QuickStart = false;
    FullScreen = 0;
    FullScreenRequest = false;
    AppActive = false;
    ShowFps = 0;
    DebugCheats = 0;
    LoadingLog = 0;
    CodePage = 1250;
    RunStr.clear();
    RelaxedPace = LargeCursor = ComfortsChanged = false;
}
