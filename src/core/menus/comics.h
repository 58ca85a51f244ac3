#pragma once
// The picture stories: one of four stories shown page by page between the menus and a career day
// (before the first day of each world) and after the last day, with Next, Previous and End. The
// pages fade in while the button bar slides up, and fade out while it slides away.
#include "ui/singleton.h"
#include "ui/view.h"

#include <cstdint>
#include <string>
#include <vector>

class cButtonEx2;
class cPicture;
class cPicture2;
class cText2D;
class cXmlNode;

// Frames since the running story was opened (0: none is open, or it has just been closed).
extern int ComicFrames;

class cComics : public cView, public iSingleton<cComics> {
public:
    static constexpr const char* kLayout = "data/config/comics.xml";
    static constexpr int kMaxPages = 64;
    static constexpr int kLastStory = 4;

    cComics();

    // Every frame while a story is shown, before Update: the first frame lays the story out and
    // shows it.
    void FrameStep();
    // At start-up: reads the layout once and names in the log a story that has no pages, so a
    // damaged comics.xml is told before a story is due.
    void CheckLayout();
    // Lays out the widgets and the story ComicNumber names from the document.
    void LoadLayout(const cXmlNode& root) override;
    // Releases the pages' pictures and the story's other resources.
    void Unload();

    void Next();
    void Prev();
    void End();
    // A key while the story shows: Escape closes it, any other key but the function keys and the
    // modifiers turns the page.
    void OnKey(uint32_t key);

    // A run without a player: each page turns itself after a while, the last story ends itself.
    void SetUnattended(bool unattended) { unattended_ = unattended; }

    int Page() const { return page_; }
    int PageCount() const { return pageCount_; }
    const std::vector<std::string>& Pages() const { return pages_; }
    bool Disappearing() const { return disappearing_; }
    cButtonEx2& NextButton() { return *nextButton_; }
    cButtonEx2& PrevButton() { return *prevButton_; }
    cButtonEx2& EndButton() { return *endButton_; }
    cText2D& PlayerNameText() { return *playerNameText_; }

private:
    void ReadStory(const cXmlNode& root);
    void SetUpButtons();
    void ShowPage();
    void AppearStep();
    void DisappearStep();
    void Place();
    void Closed();
    void TurnForThePlayer();
    void TurnOnClick();
    bool OverAButton() const;

    cPicture* sheets_;
    cPicture2* panel_;
    cButtonEx2* nextButton_;
    cButtonEx2* endButton_;
    cButtonEx2* prevButton_;
    cText2D* playerNameText_;

    std::vector<std::string> pages_;
    int pageCount_ = 0;
    int page_ = 0;
    bool endPressed_ = false;
    bool disappearing_ = false;
    double space_ = 0, alpha_ = 0;
    double spaceSpeed_ = 8, speedAppear_ = 6, speedDisappear_ = 8;
    int maxSpace_ = 120;
    bool unattended_ = false;
    double unattendedTicks_ = 0;
    bool buttonWasDown_ = true;  // a press held when the story opens is not a click on it
};
