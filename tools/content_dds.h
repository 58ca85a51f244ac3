#pragma once
// Uncompressed 32-bit DDS pictures (A8R8G8B8), written from and read into cairo surfaces.
#include <cairo.h>

#include <string>

namespace content {

// Writes the surface (cairo ARGB32, premultiplied) as a DDS with straight alpha.
bool writeDds(cairo_surface_t* surface, const std::string& path);
// Reads an A8R8G8B8 DDS written by writeDds into a new ARGB32 surface; null when unreadable.
cairo_surface_t* readDds(const std::string& path);

}  // namespace content
