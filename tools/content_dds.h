#pragma once
// DDS pictures written from cairo surfaces (uncompressed A8R8G8B8, or DXT5 where the loss does
// not show) and read back into them.
#include <cairo.h>

#include <string>

namespace content {

// kPlain: uncompressed 32-bit; kCompressed: DXT5; kPlaceholder: uncompressed with a mark in
// the header's reserved words (which readers ignore), so that the pictures still waiting for
// their art can be listed from a built pack.
enum class DdsStyle { kPlain, kCompressed, kPlaceholder };

// Writes the surface (cairo ARGB32, premultiplied) as a DDS with straight alpha.
bool writeDds(cairo_surface_t* surface, const std::string& path, DdsStyle style = DdsStyle::kPlain);
// True when the file is a DDS written with the placeholder mark.
bool isPlaceholderDds(const std::string& path);
// Reads a DDS into a new ARGB32 surface; null when unreadable.
cairo_surface_t* readDds(const std::string& path);

}  // namespace content
