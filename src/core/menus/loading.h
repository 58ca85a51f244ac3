#pragma once
// The loading screen with its progress bar. At start-up only the last values are drawn.
#include "game/model/game_services.h"

class cLoading final : public LoadingProgress {
public:
    void Init() { startingUp_ = true; }
    // Draws the bar unless suppressed during start-up; `always` draws it in any case.
    void Progress(int value, bool always = false) override {
        if (always || !startingUp_) lastDrawn_ = value;
    }
    void EndStartUp() { startingUp_ = false; }
    bool StartingUp() const { return startingUp_; }
    int LastDrawn() const { return lastDrawn_; }
    // The logo sequence before the menus; the count tells the tests it was asked for.
    void PlayLogoSequence() { ++logoSequences_; }
    int LogoSequencesPlayed() const { return logoSequences_; }

private:
    bool startingUp_ = true;
    int lastDrawn_ = 0;
    int logoSequences_ = 0;
};
