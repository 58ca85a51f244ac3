#pragma once
// The menu manager: the root view of the menu mode. It owns every menu and panel, lays each out
// from its file, and owns the shared background, which dims behind sub-menus and fades to black
// before a game starts, at which point it switches the application into the game.
#include "ui/singleton.h"
#include "ui/view.h"

#include <string>

class cPicture;
class cSettings;
class cXmlNode;
class cMainMenu;
class cOptionsMenu;
class cHighscoreMenu;
class cHelpMenu;
class cExitMenu;
class cCareerMenu;
class cEndlessMenu;
class cChangePlayerMenu;
class cEnterNamePanel;
class cAlreadyExistPanel;
class cDeleteProfilePanel;
class cContinuePanel;
class cUInterface;

// A new game as every start describes it: the career menu, the continue panel, the endless menu,
// the command line and the quick start.
struct GameStart {
    bool endless = false;
    int careerDay = 0;     // the career day to play (0..59)
    int endlessWorld = 0;  // the endless restaurant
    int totalScore = 0;    // a continued career day brings its total and stars
    int stars = 3;
    bool resumed = false;  // the saved day continued: a story the player has seen is not shown again
};

// From the menus the screen fades to black first; from the command line the game starts with the
// first frame, without the story a world opens with.
enum class GameStartRoute { ThroughFade, Straight };

// The shared background: bright behind the main menu, dimmed to fadeMin behind every other menu
// and panel, and faded to black when a game has been asked for.
class cBackForAll : public cView, public iSingleton<cBackForAll> {
public:
    explicit cBackForAll(cUInterface& menus);
    void LoadLayout(const cXmlNode& root) override;

    double Fade() const { return fade_; }
    double FadeMin() const { return fadeMin_; }
    cPicture& Background() { return *background_; }

private:
    void FadeStep();

    cUInterface& menus_;
    cPicture* background_;
    double fade_ = 255;
    double fadeMin_ = 50;
    double fadeSpeed_ = 1;
};

class cUInterface : public cView, public iSingleton<cUInterface> {
public:
    cUInterface();
    ~cUInterface() override;

    // Lays out every menu from its file (read through the resource manager).
    void LoadLayout();
    using cView::LoadLayout;
    // The save, profiles and volumes the menus work on (the run's settings; a test's own).
    void Connect(cSettings* settings) { settings_ = settings; }
    cSettings* Settings() const { return settings_; }

    void AcquireViewResources();
    void ReleaseViewResources();
    void ReleaseHelpPictures();
    // The frame loop tells the options menu the display mode on every switch into the menus.
    void SetFullScreenCheckBox(bool fullScreen);
    // The menu code: every career day becomes reachable for the current player.
    void OpenAllCareerDays();
    // Character entry: true while the name panel takes characters.
    bool NameEntryActive() const;
    void NameEntryChar(char16_t code);
    // Exit's Yes: the shell closes the application after the frame's input.
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    void ClearQuitRequest() { quitRequested_ = false; }

    // The one start of a game: the score, stars, mode and day are set, and the return to the
    // menus takes the score into the high-score table as after every game.
    void StartGame(const GameStart& start, GameStartRoute route);
    // Switches the application into the game (the background does it once the screen is dark):
    // the comic or the loading screen is chosen, the main menu waits for the return.
    void EnterGame();
    void Update() override;

    cBackForAll& Background() { return *background_; }
    cMainMenu& MainMenu() { return *mainMenu_; }
    cOptionsMenu& OptionsMenu() { return *optionsMenu_; }
    cHighscoreMenu& HighscoreMenu() { return *highscoreMenu_; }
    cHelpMenu& HelpMenu() { return *helpMenu_; }
    cExitMenu& ExitMenu() { return *exitMenu_; }
    cCareerMenu& CareerMenu() { return *careerMenu_; }
    cEndlessMenu& EndlessMenu() { return *endlessMenu_; }
    cChangePlayerMenu& ChangePlayerMenu() { return *changePlayerMenu_; }
    cEnterNamePanel& EnterNamePanel() { return *enterNamePanel_; }
    cAlreadyExistPanel& AlreadyExistPanel() { return *alreadyExistPanel_; }
    cDeleteProfilePanel& DeleteProfilePanel() { return *deleteProfilePanel_; }
    cContinuePanel& ContinuePanel() { return *continuePanel_; }

private:
    void EnterGameWithStory(bool story);
    void KeepPanelsOverMenus();

    cSettings* settings_ = nullptr;
    bool resumedStart_ = false;
    bool quitRequested_ = false;
    cBackForAll* background_;
    cMainMenu* mainMenu_;
    cOptionsMenu* optionsMenu_;
    cHighscoreMenu* highscoreMenu_;
    cHelpMenu* helpMenu_;
    cExitMenu* exitMenu_;
    cCareerMenu* careerMenu_;
    cEndlessMenu* endlessMenu_;
    cChangePlayerMenu* changePlayerMenu_;
    cEnterNamePanel* enterNamePanel_;
    cAlreadyExistPanel* alreadyExistPanel_;
    cDeleteProfilePanel* deleteProfilePanel_;
    cContinuePanel* continuePanel_;
};

// The comic shown before a career day: 1, 2, 3 before the first day of each world, else 0.
int ComicBeforeDay(int day);
