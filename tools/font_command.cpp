// tumblewick-tool font build: a .ufpt glyph table and its .dds picture from a TTF/OTF font.
#include "content_files.h"
#include "engine/dds.h"
#include "font_builder.h"
#include "tool_commands.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUsage =
    "build FONT.ttf OUT.ufpt [--size PX] [--chars TEXT] [--cell WxH] [--per-row N] [--outline PX] "
    "[--colour AARRGGBB] [--outline-colour AARRGGBB]  (writes OUT.ufpt and OUT.dds)";

// strtol must consume the whole text. Negatives and values over 100000 are refused here, and
// buildFont applies the real limits.
bool parseInt(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || value < 0 || value > 100000) return false;
    out = int(value);
    return true;
}

// Exactly eight hex digits are needed, read as AARRGGBB: FF000000 is opaque black.
bool parseColour(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (text.size() != 8 || *end) return false;
    out = uint32_t(value);
    return true;
}

bool parseOptions(const std::vector<std::string>& args, FontBuildOptions& options, std::string& error) {
    // Options start after "build", the font path and the output path, and come as name–value
    // pairs. A repeated option overwrites the earlier value.
    for (size_t i = 3; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        const std::string& value = args[i + 1];
        bool ok = true;
        if (name == "--size")
            ok = parseInt(value, options.pixelSize);
        else if (name == "--chars")
            ok = utf8ToUtf16(value, options.characters);
        else if (name == "--per-row")
            ok = parseInt(value, options.cellsPerRow);
        else if (name == "--outline")
            ok = parseInt(value, options.outline);
        else if (name == "--colour")
            ok = parseColour(value, options.colour);
        else if (name == "--outline-colour")
            ok = parseColour(value, options.outlineColour);
        else if (name == "--cell") {
            // "32x40" sets a 32×40 cell. A side of 0 passes parseInt and leaves that side fitted
            // by buildFont.
            const size_t x = value.find('x');
            ok = x != std::string::npos && parseInt(value.substr(0, x), options.cellWidth) &&
                 parseInt(value.substr(x + 1), options.cellHeight);
        } else {
            error = "unknown option " + name;
            return false;
        }
        if (!ok) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    return true;
}

int runFont(const std::vector<std::string>& args) {
    // Exit code 2 means bad usage or options, 1 means a build or write failure, and 0 means
    // success.
    if (args.size() < 3 || args[0] != "build") {
        std::fprintf(stderr, "usage: tumblewick-tool font %s\n", kUsage);
        return 2;
    }
    FontBuildOptions options;
    options.fontPath = args[1];
    std::string tablePath = args[2], error;
    if (!parseOptions(args, options, error)) {
        std::fprintf(stderr, "font build: %s\n", error.c_str());
        return 2;
    }
    BuiltFont font;
    if (!buildFont(options, font, error)) {
        std::fprintf(stderr, "font build: %s\n", error.c_str());
        return 1;
    }
    // The extension is replaced only when the last dot is in the file name itself.
    // "fonts/big.ufpt" gives "fonts/big.dds", while "out.d/font" gives "out.d/font.dds".
    const size_t dot = tablePath.rfind('.');
    const std::string picturePath =
        (dot == std::string::npos || tablePath.find('/', dot) != std::string::npos ? tablePath
                                                                                   : tablePath.substr(0, dot)) +
        ".dds";
    const std::vector<uint8_t> dds = encodeDds(font.rgba.data(), font.width, font.height, DdsFormat::A8R8G8B8);
    // Pack files like every other one the builder writes (readable by all, 0644 under the usual
    // umask): the game is installed for every user of the machine.
    if (!content::writeBytes(tablePath, font.table.data(), font.table.size()) ||
        !content::writeBytes(picturePath, dds.data(), dds.size())) {
        std::fprintf(stderr, "font build: cannot write %s or %s\n", tablePath.c_str(), picturePath.c_str());
        return 1;
    }
    std::printf("%s: %d glyphs; %s: %d x %d\n", tablePath.c_str(), font.glyphCount, picturePath.c_str(), font.width,
                font.height);
    return 0;
}

// This static object is built before main runs, handing the command name, usage text and runner to
// the registry.
ToolCommandRegistration registration({"font", kUsage, runFont});

}  // namespace
