#include "game/data/tuning_file.h"

#include "base/log.h"
#include "platform/files.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {
// What was reported this run, by subject ("file:", "section:", "keys:"), so each is said once.
std::set<std::string>& reported() {
    static std::set<std::string> subjects;
    return subjects;
}

void reportOnce(const std::string& subject, const std::string& line) {
    if (reported().insert(subject).second) logWrite("Tuning: %s\n", line.c_str());
}
}  // namespace

void ResetTuningReports() { reported().clear(); }

TuningFile::TuningFile(const std::string& name) : name_(name) {
    std::string problem;
    ini_ = IniFile::load(dataPath(path()), &problem);
    readable_ = problem.empty();
    if (!readable_)
        reportOnce("file:" + name, path() + " cannot be read (" + problem + "); its values stay at their defaults");
}

// Keys missing from a section that is there are told once per file, with the first of them: the
// shipped files hold every key the game reads, so a gap means a damaged or cut file.
TuningFile::~TuningFile() {
    if (missingKeys_.empty()) return;
    reportOnce("keys:" + name_, path() + " lacks " + std::to_string(missingKeys_.size()) +
                                    " of the keys read (the first: " + missingKeys_.front() +
                                    "); they stay at their defaults");
}

std::optional<std::string> TuningFile::find(const std::string& section, const std::string& key) const {
    if (!readable_) return std::nullopt;
    if (!ini_.hasSection(section)) {
        reportOnce("section:" + name_ + "/" + section,
                   path() + " has no section [" + section + "]; its values stay at their defaults");
        return std::nullopt;
    }
    auto value = ini_.find(section, key);
    if (!value) missingKeys_.push_back("[" + section + "] " + key);
    return value;
}

// No position, time or count of the game comes near this; a larger one is a damaged file, and
// the bound keeps every sum and product made of these values far from overflowing.
double TuningFile::bounded(const std::string& section, const std::string& key, double value) const {
    if (std::fabs(value) <= kMaxTuningMagnitude) return value;
    const double kept = value < 0 ? -kMaxTuningMagnitude : kMaxTuningMagnitude;
    logWrite("Tuning: %s [%s] %s=%.17g is outside -%.0f..%.0f; %.0f is used\n", path().c_str(), section.c_str(),
             key.c_str(), value, kMaxTuningMagnitude, kMaxTuningMagnitude, kept);
    return kept;
}

int TuningFile::integer(const std::string& section, const std::string& key, int fallback) const {
    auto value = find(section, key);
    if (!value || value->empty()) return fallback;
    return static_cast<int>(bounded(section, key, parseLeadingInt(*value)));
}

double parseLeadingReal(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value)) return 0.0;
    return value;
}

double TuningFile::real(const std::string& section, const std::string& key, double fallback) const {
    auto value = find(section, key);
    return value ? bounded(section, key, parseLeadingReal(*value)) : fallback;
}

Point2D TuningFile::point(const std::string& section, const std::string& name) const {
    return Point2D(real(section, name + "_x"), real(section, name + "_y"));
}

Point2D TuningFile::integerPoint(const std::string& section, const std::string& name) const {
    return Point2D(integer(section, name + "_x"), integer(section, name + "_y"));
}

GridCell TuningFile::cell(const std::string& section, const std::string& name) const {
    return GridCell(integer(section, name + "_x"), integer(section, name + "_y"));
}

PickRect TuningFile::rect(const std::string& section, const std::string& prefix) const {
    PickRect r;
    r.left = integer(section, prefix + "_left");
    r.top = integer(section, prefix + "_top");
    r.right = integer(section, prefix + "_right");
    r.bottom = integer(section, prefix + "_bottom");
    return r;
}

Rgb TuningFile::rgb(const std::string& section, const std::string& prefix) const {
    return Rgb{integer(section, prefix + "_R"), integer(section, prefix + "_G"), integer(section, prefix + "_B")};
}
