#pragma once
// Drawing helpers shared by the art, the interface pictures and the placeholders.
#include <cairo.h>

#include <algorithm>
#include <cmath>

// A rectangle with rounded corners as a closed sub-path (the radius is kept inside the box).
inline void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace content {

struct Rgb {
    double r, g, b;
};
constexpr Rgb kInk{0.20, 0.13, 0.10};  // outline colour: a warm near-black
constexpr double kLine = 2.0;

inline Rgb shade(Rgb c, double f) {  // f < 1 darker, > 1 lighter
    auto ch = [&](double v) { return f < 1 ? v * f : v + (1 - v) * (f - 1); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}
inline void set(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Fills the current path with a soft top-to-bottom shade of c and outlines it.
inline void paint(cairo_t* cr, Rgb c, double top, double bottom, double line = kLine) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = shade(c, 1.12), lo = shade(c, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (line > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}
inline void flat(cairo_t* cr, Rgb c, double line = kLine) {
    set(cr, c);
    cairo_fill_preserve(cr);
    if (line > 0) {
        set(cr, kInk);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}
inline void dropShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    set(cr, {0.15, 0.08, 0.05}, 0.22);
    cairo_fill(cr);
}

inline cairo_surface_t* canvas(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h); }

}  // namespace content
