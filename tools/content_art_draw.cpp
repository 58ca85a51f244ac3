/*
 * Shared cairo drawing helpers for the generated art: colour blending, star and heart outlines,
 * ink strokes, floor shadows, glows, shines, centred outlined labels, a cabinet, the halo looks of
 * clickable objects, and the customer colours. star and heart only add a closed sub-path and leave
 * filling to the caller; most of the other helpers set a source and fill or stroke straight away.
 * The halo functions render the base painter into an offscreen surface and reuse it as a mask.
 * withHalo draws the halo first, then the picture, then a brightening tint, so the rim sits behind
 * the object.
 */
#include "content_art_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/ini.h"

namespace content::art {

// A linear blend with no clamping: t = 0 gives a, t = 1 gives b, and mix(black, white, 0.25) gives
// grey 0.25. A t outside 0..1 extrapolates.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Even vertices lie on the outer radius and odd ones on the inner, pi / points apart,
        // starting straight up (-pi/2) plus turn. Five points make ten vertices 36 degrees apart.
        const double a = -M_PI / 2 + turn + i * M_PI / points, r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        else
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the bottom tip; two mirrored curves meet at the notch at cy - 0.45 s.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy - s * 0.1, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void inkLine(cairo_t* cr, double width) {
    set(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    set(cr, {0.15, 0.08, 0.05}, alpha);
    cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double inner, double outer, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_fill(cr);
    // The pattern can be released here because the context keeps its own reference while it is the
    // source.
    cairo_pattern_destroy(g);
}

void shine(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    // A corner radius of half the shorter side makes the ends fully round.
    roundRect(cr, x, y, w, h, std::min(w, h) / 2);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c, double outline,
           Rgb outlineColour) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting the bearings centres the ink box itself, not the pen origin, on (cx, cy).
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        set(cr, outlineColour);
        // Only the outer half of the stroke stays visible once the fill covers the glyph, so
        // doubling the width leaves `outline` pixels showing.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawHalo(cairo_t* cr, const Frame& frame, const FramePainter& base, Rgb colour, double radius, double strength) {
    // The frame size is truncated to whole pixels.
    cairo_surface_t* object = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(frame.w), int(frame.h));
    cairo_t* oc = cairo_create(object);
    base(oc, {frame.w, frame.h, frame.index, frame.count});
    cairo_destroy(oc);
    // The silhouette spread outwards ring by ring, fainter the further out: a soft rim.
    cairo_push_group(cr);
    // Rings go from the outermost inwards, with at least one. A radius of 4.5 gives 5 rings at
    // 4.5, 3.6, 2.7, 1.8 and 0.9 pixels, with alpha from 0.11 × strength on the outer ring up to
    // 0.55 × strength on the inner.
    const int rings = std::max(1, int(std::ceil(radius)));
    for (int ring = rings; ring >= 1; --ring) {
        const double r = radius * ring / rings, a = strength * (1.0 - double(ring - 1) / rings) * 0.55;
        set(cr, colour, a);
        // Sixteen offsets, 22.5 degrees apart, spread the silhouette evenly all round.
        for (int k = 0; k < 16; ++k) {
            const double angle = k * M_PI / 8;
            cairo_mask_surface(cr, object, std::cos(angle) * r, std::sin(angle) * r);
        }
    }
    // Painting the group as a whole means strength scales the halo a second time, capped at 1.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, strength));
    cairo_surface_destroy(object);
}

void withHalo(cairo_t* cr, const Frame& frame, const FramePainter& base, Rgb colour, double radius, double strength) {
    // Halo and picture always come from frame 0 of a one-frame sheet, so only colour and strength
    // change across frames.
    const Frame still{frame.w, frame.h, 0, 1};
    drawHalo(cr, still, base, colour, radius, strength);
    cairo_surface_t* object = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(frame.w), int(frame.h));
    cairo_t* oc = cairo_create(object);
    base(oc, still);
    cairo_destroy(oc);
    cairo_set_source_surface(cr, object, 0, 0);
    cairo_paint(cr);
    set(cr, mix(colour, {1, 1, 1}, 0.5), 0.18 * strength);  // the object a touch brighter
    cairo_mask_surface(cr, object, 0, 0);
    cairo_surface_destroy(object);
}

constexpr Rgb kHoverLight{1.0, 0.97, 0.72};

FramePainter hoverLook(FramePainter base) {
    return [base](cairo_t* cr, const Frame& f) { withHalo(cr, f, base, kHoverLight, 4.5, 1.0); };
}

FramePainter activeLook(FramePainter base) {
    return [base](cairo_t* cr, const Frame& f) {
        // Index 0 uses strength 0.85. Later frames pulse with 0.6 + 0.4 sin(phase·pi); with 8
        // frames, index 4 has phase 0.5 and strength 1.0.
        if (f.index == 1)
            withHalo(cr, f, base, kHoverLight, 4.5, 1.0);  // hovered: bright and close
        else
            withHalo(cr, f, base, kHighlight, 4.5, f.index == 0 ? 0.85 : 0.6 + 0.4 * std::sin(f.phase() * M_PI));
    };
}

// Draw order matters: the shadow first, then the front, doors and plinth, and last the top face.
// The top face overlaps the front by 2 pixels to hide the seam.
void cabinet(cairo_t* cr, double x, double w, double top, double depth, double bottom, Rgb body, Rgb worktop) {
    dropShadow(cr, x + w / 2, bottom - 1, w / 2 + 1, 3.5, 0.3);
    roundRect(cr, x, top + depth - 2, w, bottom - top - depth + 1, 3);  // front
    paint(cr, body, top + depth, bottom);
    for (int i = 0; i < 2; ++i) {  // two doors with knobs
        // For w = 40 each door is 14 wide, starting at x + 4 and x + 22, since the second one is
        // shifted 2 pixels.
        const double dx = x + 4 + i * (w - 8) / 2, dw = (w - 8) / 2 - 2;
        roundRect(cr, dx + (i ? 2 : 0), top + depth + 3, dw, bottom - top - depth - 9, 2);
        paint(cr, shade(body, 1.12), top + depth + 3, bottom - 6, 1.2);
        ellipse(cr, i ? dx + 5 : dx + dw - 3, (top + depth + bottom) / 2 - 1, 1.4, 1.4);
        flat(cr, kBrass, 0.8);
    }
    cairo_rectangle(cr, x + 2, bottom - 4, w - 4, 3);  // plinth
    set(cr, shade(body, 0.6)), cairo_fill(cr);
    roundRect(cr, x - 1, top, w + 2, depth, 3);  // top face
    paint(cr, worktop, top, top + depth);
    cairo_move_to(cr, x + 3, top + 1.5), cairo_line_to(cr, x + w - 3, top + 1.5);
    set(cr, {1, 1, 1}, 0.4), cairo_set_line_width(cr, 1), cairo_stroke(cr);
}

std::array<Rgb, 7> customerColours(const std::string& configDir) {
    std::array<Rgb, 7> colours{{{0.93, 0.89, 0.81},
                                {0.89, 0.29, 0.24},
                                {0.34, 0.70, 0.32},
                                {0.27, 0.51, 0.87},
                                {0.95, 0.77, 0.20},
                                {0.63, 0.36, 0.78},
                                {0.23, 0.21, 0.27}}};
    // With no config directory the defaults are returned and no file is read.
    if (configDir.empty()) return colours;
    const IniFile people = IniFile::load(configDir + "/people.ini");
    const char* const names[7] = {"nocolor", "red", "green", "blue", "yellow", "purple", "vip"};
    for (int i = 0; i < 7; ++i) {
        const std::string key = std::string("color_") + names[i] + "_";
        const int r = people.getInt("COLORS", key + "R", -1), g = people.getInt("COLORS", key + "G", -1),
                  b = people.getInt("COLORS", key + "B", -1);
        // A colour is replaced only when all three components are present, because a missing key
        // reads as -1. Values above 255 clamp, so 300 becomes 1.0.
        if (r >= 0 && g >= 0 && b >= 0)
            colours[i] = {std::min(r, 255) / 255.0, std::min(g, 255) / 255.0, std::min(b, 255) / 255.0};
    }
    return colours;
}

}  // namespace content::art
