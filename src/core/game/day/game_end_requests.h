#pragma once
// What a game that was just left asks of the menus. The in-game panels raise the requests when
// the player leaves a day (HighScoreRequest, KeepDayRequest, DropSavedDayRequest of the game's
// counters); the main menu takes them once when it appears again, which clears them.
struct GameEndRequests {
    bool highScoreEntry = false;  // enter TotalScore into the high-score table in use
    bool keepDay = false;         // the career day can be continued later (the continue panel)
    bool dropSavedDay = false;    // the saved career day is over: lost, or the career finished
};

// The requests raised since the last call; the raised flags are cleared.
GameEndRequests TakeEndRequests();

// The flat career day (world x 20 + day) the game was on when it was left.
int CurrentCareerDay();
