/*
 * Turns the command-line words into an Options value or a single error message. Each word is
 * looked up first among the flags, which set a bool, then among the handlers, which take the next
 * word as their value; intInto and textInto build those handlers over fields of the result. The
 * first unknown option, missing value or bad value ends the parse, and after the loop the
 * combinations are checked.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Accepts only whole decimal text within [low, high]: "12x" fails on its leftover character, a
// number beyond long long fails through errno, and "-1" fails any range starting at 0. strtoll
// skips leading blanks.
bool parseInteger(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    if (text.empty()) return false;
    // Cleared first because strtoll sets errno only on failure.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

bool parsePositiveDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Accepts finite values in (0, 60000]: "11.76" passes, while "0", "inf" and "70000" fail.
    if (*end != '\0' || !std::isfinite(v) || v <= 0 || v > 60000) return false;
    out = v;
    return true;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    using Handler = std::function<bool(const std::string&)>;
    // The handler keeps a reference to the field and casts the checked value to the field's own
    // type. For the uint32_t seed, the range 0..UINT32_MAX is what makes the cast exact.
    auto intInto = [](auto& field, int64_t low, int64_t high) {
        return Handler([&field, low, high](const std::string& v) {
            int64_t x;
            if (!parseInteger(v, low, high, x)) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(x);
            return true;
        });
    };
    auto textInto = [](std::string& field) {
        return Handler([&field](const std::string& v) {
            // An empty word is refused, so a text option is never set to empty.
            if (v.empty()) return false;
            field = v;
            return true;
        });
    };
    // Parsed into a local and copied to o.seed only when --seed appears, so without it o.seed
    // keeps its own default.
    uint32_t seed = 0;
    // With neither given, o.fullScreen keeps its default; with both given, the conflict can still
    // be told below.
    bool windowed = false, fullScreen = false;
    const std::map<std::string, bool*> flags = {
        {"--help", &o.help},       {"--version", &o.version}, {"--headless", &o.headless},   {"--bot", &o.bot},
        {"--summary", &o.summary}, {"--windowed", &windowed}, {"--fullscreen", &fullScreen},
    };
    const std::map<std::string, Handler> valued = {
        {"--data-dir", textInto(o.dataDir)},
        {"--user-dir", textInto(o.userDir)},
        {"--frames", intInto(o.frames, 0, INT64_MAX)},
        {"--frame-ms", [&o](const std::string& v) { return parsePositiveDouble(v, o.frameMs); }},
        {"--seed", intInto(seed, 0, UINT32_MAX)},
        {"--day", intInto(o.day, 0, 59)},
        {"--days", intInto(o.days, 1, 60)},
        {"--endless", intInto(o.endless, 0, 2)},
        {"--input", textInto(o.inputFile)},
        {"--record", textInto(o.recordFile)},
        {"--screenshot", textInto(o.screenshotFile)},
        {"--at-frame", intInto(o.screenshotFrame, 0, INT64_MAX)},
        {"--at-startup", intInto(o.screenshotStartupPicture, 0, INT64_MAX)},
        {"--ui-gallery", textInto(o.uiGallery)},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            r.error = "unknown option '" + arg + "' (try --help)";
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = "option " + arg + " needs a value";
            return r;
        }
        const std::string& value = args[++i];
        // A forgotten value would take the next option as its value ("--user-dir --summary"
        // would make a folder named "--summary"); "./--x" still names such a file.
        if (value.rfind("--", 0) == 0) {
            r.error = "option " + arg + " needs a value, not the option '" + value + "'";
            return r;
        }
        // Handlers refuse rather than clamp: --day 60 is an error, not day 59.
        if (!v->second(value)) {
            r.error = "bad value '" + value + "' for " + arg;
            return r;
        }
        if (arg == "--seed") o.seed = seed;
    }
    if (windowed || fullScreen) o.fullScreen = fullScreen;
    // The checks run in this order and only the first conflict is reported; a negative day, days,
    // endless or screenshot frame counts as not given. The screenshot test fails when both frame
    // options or neither are given: --at-frame 10 with --at-startup 0 fails, and so does
    // --screenshot alone.
    if (o.bot && !o.inputFile.empty())
        r.error = "--bot and --input exclude each other";
    else if (windowed && fullScreen)
        r.error = "--windowed and --fullscreen exclude each other";
    else if (o.days >= 0 && o.day < 0)
        r.error = "--days needs --day";
    else if (o.day >= 0 && o.endless >= 0)
        r.error = "--day and --endless exclude each other";
    else if (!o.screenshotFile.empty() && (o.screenshotFrame < 0) == (o.screenshotStartupPicture < 0))
        r.error = "--screenshot needs one of --at-frame and --at-startup";
    else if (!o.uiGallery.empty() && (o.day >= 0 || o.endless >= 0))
        r.error = "--ui-gallery shows the widgets without a game: leave out --day and --endless";
    return r;
}

// Lists the options of the two tables in parseOptions; an option added there needs its line here
// too.
std::string usageText() {
    return "Usage: tumblewick [options]\n"
           "  --help, --version       this text, the version\n"
           "  --windowed, --fullscreen   play in a window or full screen this time (config.ini\n"
           "                          keeps the saved choice)\n"
           "  --data-dir DIR          folder that holds data/ and packs/ (default: beside the\n"
           "                          game, then share/tumblewick of its installation)\n"
           "  --user-dir DIR          writable folder instead of the per-user one\n"
           "  --headless              no window, virtual clock; no sound unless SDL_AUDIODRIVER is set\n"
           "  --frames N              quit after N frames\n"
           "  --frame-ms MS           length of a headless frame (default 1/85 s)\n"
           "  --seed N                seed the random generator with N\n"
           "  --day N [--days K]      start in career day N (0..59); play K days, then quit\n"
           "  --endless D             start in endless mode, difficulty D (0..2)\n"
           "  --input FILE            play back recorded input\n"
           "  --record FILE           record this run's input\n"
           "  --bot                   an automatic player plays (from the menus, or the --day or\n"
           "                          --endless game)\n"
           "  --summary               print one JSON line of results at exit\n"
           "  --screenshot FILE --at-frame N   save the picture of frame N as PNG\n"
           "  --screenshot FILE --at-startup N the same for the N-th picture of start-up (logos and\n"
           "                          loading screen, from 0)\n"
           "  --ui-gallery FILE.xml   show every widget of the layout (developers); prints their\n"
           "                          states at exit\n";
}
