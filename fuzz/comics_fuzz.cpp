// Any bytes as the stories' layout: a story lays out from it and is paged forwards and back to
// its end, updated and drawn, with the pages' pictures held and given back.
#include "base/app_state.h"
#include "menus/comics.h"
#include "menus/game_panel.h"
#include "resources/xml.h"
#include "ui_fuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzResources resources;
    const cXmlNode document(data, size, "fuzz");
    const cXmlNode* root = rootElement(document);
    if (!root) return 0;
    // The story follows from the input's length (none, each story, one past the last), so
    // that a run lays out once.
    {
        cComics comics;
        ComicNumber = static_cast<int>(size % (cComics::kLastStory + 2));
        comics.LoadLayout(*root);
        comics.ParentShown();
        comics.ParentActivated();
        runFrames(comics, 2);
        comics.Next();
        comics.Prev();
        for (int page = 0; page < 4 && ComicNumber != 0; ++page) {
            comics.Next();
            runFrames(comics, 1);
        }
        comics.End();
        runFrames(comics, 1);
        comics.Unload();
    }
    ComicNumber = 0;
    return 0;
}
