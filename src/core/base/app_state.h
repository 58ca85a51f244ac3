#pragma once
// Application state shared by the shell, the window procedure, the menus and the game.
#include <string>

extern int AppMode;             // 0 menus, 1 game
extern bool ModeSwitchPending;  // the next frame switches into AppMode
extern int ComicNumber;         // 0 none, 1..4 the comic strip shown
extern int PlayMode;            // 0 career, 1 endless
extern bool QuickStart;         // RunStr named a day to start in
extern int FullScreen;
extern bool FullScreenRequest;
extern bool AppActive;
extern int ShowFps;
extern int DebugCheats;
extern int LoadingLog;
extern int CodePage;
extern std::string RunStr;
// Comforts the player sets in Options (kept in config.ini): guests and cars wait half again as
// long, and the cursor is drawn twice its size. The menus set ComfortsChanged; the shell then
// stores them and shows the cursor at its size.
extern bool RelaxedPace;
extern bool LargeCursor;
extern bool ComfortsChanged;

void resetAppState();
