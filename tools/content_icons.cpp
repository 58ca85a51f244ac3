// content icons NAME OUT_DIR: the game's icon at the sizes desktops ask for, drawn from the
// waiter's art on a warm rounded tile: OUT_DIR/icons/hicolor/SxS/apps/NAME.png for each size,
// and OUT_DIR/data/interface/window_icon.png for the window itself.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content_art_draw.h"
#include "content_commands.h"
#include "content_files.h"

namespace content {
namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 64;
constexpr double kDesignSize = 256;  // the icon is drawn in these units and scaled

void drawIcon(cairo_t* cr, int size) {
    cairo_scale(cr, size / kDesignSize, size / kDesignSize);
    const double inset = 10, side = kDesignSize - 2 * inset, radius = 56;
    roundRect(cr, inset, inset, side, side, radius);
    paint(cr, art::mix(art::kTerracotta, art::kGold, 0.35), inset, inset + side, 0);
    // A plate of light behind the waiter, the rest of the tile in the wall's warm colour.
    art::glow(cr, 128, 120, 40, 120, art::kCream, 0.85);
    cairo_save(cr);
    roundRect(cr, inset, inset, side, side, radius);
    cairo_clip(cr);
    cairo_translate(cr, 128, 104);
    cairo_scale(cr, 4.6, 4.6);
    art::drawWaiterPortrait(cr, 0, 0);
    cairo_restore(cr);
    roundRect(cr, inset, inset, side, side, radius);
    set(cr, kInk);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool writeIcon(int size, const std::string& path) {
    cairo_surface_t* surface = canvas(size, size);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, size);
    cairo_destroy(cr);
    std::string png;
    const bool encoded = cairo_surface_write_to_png_stream(surface, appendBytes, &png) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!encoded) std::fprintf(stderr, "%s: cannot encode\n", path.c_str());
    return encoded && writeBytes(path, png.data(), png.size());
}

}  // namespace

int runIcons(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tumblewick-tool content icons NAME OUT_DIR\n");
        return 2;
    }
    const std::string& name = args[0];
    const std::string& out = args[1];
    for (int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!writeIcon(size, out + "/icons/hicolor/" + folder + "/apps/" + name + ".png")) return 1;
    }
    return writeIcon(kWindowIconSize, out + "/data/interface/window_icon.png") ? 0 : 1;
}

}  // namespace content
