#include "game/data/tuning_file.h"

#include "platform/files.h"

#include <cmath>
#include <cstdlib>

TuningFile::TuningFile(const std::string& name) : ini_(IniFile::load(dataPath("data/config/" + name))) {}

int TuningFile::integer(const std::string& section, const std::string& key, int fallback) const {
    return ini_.getInt(section, key, fallback);
}

double parseLeadingReal(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value)) return 0.0;
    return value;
}

double TuningFile::real(const std::string& section, const std::string& key, double fallback) const {
    auto value = ini_.find(section, key);
    return value ? parseLeadingReal(*value) : fallback;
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
