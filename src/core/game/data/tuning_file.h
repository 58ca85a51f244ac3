#pragma once
// One tuning INI file of data/config, read once and queried key by key with the classic
// profile rules: a missing key gives the default, numbers are read from the start of the text.
// A file that cannot be read, a section it lacks or keys missing from its sections keep the
// defaults and are named in the log once per run (ResetTuningReports starts a run).
#include "game/data/tuning.h"
#include "platform/ini.h"

#include <optional>
#include <string>
#include <vector>

// Every number of a tuning file is read within plus or minus this.
inline constexpr double kMaxTuningMagnitude = 100000;

class TuningFile {
public:
    // `name` is the file name under data/config, e.g. "waiter.ini".
    explicit TuningFile(const std::string& name);
    ~TuningFile();
    TuningFile(const TuningFile&) = delete;
    TuningFile& operator=(const TuningFile&) = delete;

    int integer(const std::string& section, const std::string& key, int fallback = 0) const;
    double real(const std::string& section, const std::string& key, double fallback = 0.0) const;
    double seconds(const std::string& section, const std::string& key, double fallback = 0.0) const {
        return real(section, key, fallback) * kTicksPerSecond;
    }
    // name_x / name_y as a pixel position.
    Point2D point(const std::string& section, const std::string& name) const;
    // name_x / name_y read as integers (the pixel positions of the queue and the cook).
    Point2D integerPoint(const std::string& section, const std::string& name) const;
    // name_x / name_y as a grid cell.
    GridCell cell(const std::string& section, const std::string& name) const;
    // prefix_left, prefix_top, prefix_right, prefix_bottom.
    PickRect rect(const std::string& section, const std::string& prefix = "rect") const;
    // prefix_R, prefix_G, prefix_B.
    Rgb rgb(const std::string& section, const std::string& prefix) const;

private:
    std::optional<std::string> find(const std::string& section, const std::string& key) const;
    // The value within plus or minus kMaxTuningMagnitude; one outside is logged with its key.
    double bounded(const std::string& section, const std::string& key, double value) const;
    std::string path() const { return "data/config/" + name_; }

    std::string name_;
    IniFile ini_;
    bool readable_ = false;
    mutable std::vector<std::string> missingKeys_;  // "[SECTION] key", in the order asked
};

// Forgets which files and sections were reported, so the next run reports them again.
void ResetTuningReports();

// The leading real number of a text ("1.5s" gives 1.5, "x" gives 0).
double parseLeadingReal(const std::string& text);
