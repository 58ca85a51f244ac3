#pragma once
// The objects that live for the whole run, constructed in this order after the command line is
// read (the settings need the user folder) and destroyed in reverse.
#include "audio/sound.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/timer.h"
#include "engine/window.h"
#include "game/data/init_game.h"
#include "game/day/game_loop.h"
#include "game/model/game_services.h"
#include "menus/comics.h"
#include "menus/game_interface.h"
#include "menus/loading.h"
#include "menus/ui_interface.h"
#include "resources/resource_manager.h"
#include "settings/settings.h"
#include "ui/cursor.h"

#include <string>
#include <vector>

struct FlyingScoreTextList {
    std::vector<int> entries;
};

struct Globals {
    // The game's services point at the objects below from construction until destruction starts.
    explicit Globals(const std::string& userDirOverride) : settings(userDirOverride) {
        Services = &gameServices;
        setResourceManager(&resources);
    }
    ~Globals() { Services = nullptr; }
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    FlyingScoreTextList flyingTexts;
    GE_Input input;
    GE_D3DDevice device;
    GE_Render render;
    cResourceManager resources;
    GE_Window window;
    GE_Timer timer;
    cUInterface menus;
    cGameInterface gameInterface;
    cComics comics;
    cCursor cursor;
    CGameLoop gameLoop;
    CInitGame initGame;
    cSettings settings;
    cSound sound;
    cLoading loading;
    GameServices gameServices{render,   timer,         input,   resources, sound,   cursor,
                              settings, gameInterface, loading, gameLoop,  initGame};
};

// The run's objects; null outside a run.
extern Globals* G;
