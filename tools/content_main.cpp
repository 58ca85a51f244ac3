// tumblewick-tool content: the content builder. Each subcommand builds one kind of file of the
// content pack from the sources in content/, so that the build can rerun only what changed.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content_commands.h"
#include "content_files.h"
#include "content_layout.h"
#include "tool_commands.h"

namespace content {
namespace {

int usageError(const char* usage) {
    std::fprintf(stderr, "usage: tumblewick-tool content %s\n", usage);
    return 2;
}

// content ini LAYOUT SOURCE OUT: a tuning file with its layout values filled in.
int runIni(const std::vector<std::string>& a) {
    if (a.size() != 3) return usageError("ini LAYOUT SOURCE.ini OUT.ini");
    std::string error, text, out;
    auto layout = readLayout(a[0], error);
    if (!layout) return std::fprintf(stderr, "%s\n", error.c_str()), 1;
    if (!readText(a[1], text)) return std::fprintf(stderr, "%s: cannot read\n", a[1].c_str()), 1;
    if (!expandTemplate(text, layout->values(), out, error))
        return std::fprintf(stderr, "%s: %s\n", a[1].c_str(), error.c_str()), 1;
    return writeText(a[2], out) ? 0 : 1;
}

// content xml SOURCE OUT: a UTF-8 source written as UTF-16 with a byte-order mark.
int runXml(const std::vector<std::string>& a) {
    if (a.size() != 2) return usageError("xml SOURCE.xml OUT.xml");
    std::string text, bytes;
    if (!readText(a[0], text)) return std::fprintf(stderr, "%s: cannot read\n", a[0].c_str()), 1;
    if (text.find("encoding=\"UTF-16\"") == std::string::npos)
        return std::fprintf(stderr, "%s: the declaration must say encoding=\"UTF-16\"\n", a[0].c_str()), 1;
    if (!utf8ToUtf16File(text, bytes)) return std::fprintf(stderr, "%s: not valid UTF-8\n", a[0].c_str()), 1;
    return writeBytes(a[1], bytes.data(), bytes.size()) ? 0 : 1;
}

int runContent(const std::vector<std::string>& args) {
    static const std::vector<std::pair<std::string, int (*)(const std::vector<std::string>&)>> commands = {
        {"ini", runIni},       {"xml", runXml},     {"pictures", runPictures},
        {"art", runArt},       {"ui", runUi},       {"menus", runMenus},
        {"hud", runHud},       {"story", runStory}, {"placeholders", runPlaceholders},
        {"levels", runLevels}, {"sheet", runSheet}, {"map", runMap},
        {"sounds", runSounds}, {"music", runMusic}, {"sound-review", runSoundReview},
        {"icons", runIcons},
    };
    if (!args.empty())
        for (const auto& [name, run] : commands)
            if (args[0] == name) {
                const int status = run(std::vector<std::string>(args.begin() + 1, args.end()));
                // Let go of cairo's and fontconfig's caches so that leak checkers see a clean exit.
                cairo_debug_reset_static_data();
                FcFini();
                return status;
            }
    std::fprintf(
        stderr,
        "usage: tumblewick-tool content "
        "ini|xml|pictures|art|ui|menus|hud|story|placeholders|levels|sheet|map|sounds|music|sound-review|icons ...\n");
    return 2;
}

ToolCommandRegistration registration({"content",
                                      "ini|xml|pictures|art|ui|menus|hud|story|placeholders|levels|sheet|map|sounds|"
                                      "music|sound-review|icons ...  (build the "
                                      "content pack)",
                                      runContent});

}  // namespace
}  // namespace content
