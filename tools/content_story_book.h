#pragma once
// The game's own figures and things for the picture stories: every picture of the drawn art set
// by its path, drawn again as vectors at any size (so a waiter three times his size keeps clean
// outlines), with the frame grids of the asset table. Customers are drawn in a colour of their
// own as the game tints them: the picture with its mask, multiplied by the colour, added.
#include <cairo.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content_art_draw.h"
#include "content_assets.h"
#include "content_layout.h"
#include "platform/ini.h"

namespace content {

class ArtBook {
public:
    // Reads the layout and the built tuning files; null with `error` set when one is missing.
    static std::unique_ptr<ArtBook> load(const std::string& layoutPath, const std::string& configDir,
                                         std::string& error);

    struct Placing {
        double cx = 0, bottom = 0;  // the frame's bottom centre
        double scale = 1;
        int frame = 0;
        bool mirror = false;
        std::optional<art::Rgb> tint;  // for pictures with a "_mask" twin
    };
    // Draws one frame of the picture; false (and a line on stderr) when the art set lacks it.
    bool draw(cairo_t* cr, const std::string& path, const Placing& placing) const;
    // The frame size of the picture (0 x 0 when unknown).
    std::pair<int, int> frameSize(const std::string& path) const;
    // Where the waiter's hand (0 left, 1 right) of a standing pose holding `held` things is, as
    // waiter.ini places it, for the waiter drawn with this placing.
    std::pair<double, double> waiterHand(int held, int hand, const Placing& placing) const;
    // The waiter standing with `held` dishes up on his hands, as the game shows him carrying.
    void drawWaiterCarrying(cairo_t* cr, int held, const Placing& placing) const;

private:
    ArtBook() = default;
    void paintFrame(cairo_t* cr, const art::ArtPicture& picture, const Asset& asset, int frame) const;

    Layout layout_;
    art::ArtContext context_;
    art::ArtList pictures_;
    std::map<std::string, size_t> byPath_;
    std::map<std::string, Asset> assets_;
    IniFile waiterIni_;
};

}  // namespace content
