#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hb::app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line asks of a run. A player and a test use the same flags.
struct Options {
    std::optional<int> level;
    bool freeRoam = false;
    bool testDrive = false;
    std::string vehicle;
    bool headless = false;
    bool autopilot = false;
    std::string script;
    std::optional<double> maxSeconds;
    std::string screenshot;
    std::optional<double> screenshotAt;
    std::string report;
    std::string dataDir;
    std::optional<unsigned> seed;
    bool prefsDump = false;
    std::optional<bool> fullscreen; // --fullscreen or --windowed; otherwise as the last run left it
    std::optional<WindowSize> windowSize;
    bool gles = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the line was understood
};

ParseResult parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();

} // namespace hb::app
