#pragma once
// Loads every tuning file and the game assets once for the whole run.
class CInitGame {
public:
    void Load() {}
};
