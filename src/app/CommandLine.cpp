/*
 * Turns the arguments into Options, or into one error text for the first thing found wrong. The
 * parser looks each flag up in two maps, one of switches and one of setters for flags with a
 * value, while the help text comes from a separate table, so a new flag needs an entry in a map
 * and in the table. Rules between flags are checked after the loop, which makes their order on the
 * line irrelevant. On an error the options read so far stay in the result, so callers must look at
 * the error first.
 */
#include "app/CommandLine.hpp"

#include "app/ExitCode.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace hb::app {
namespace {

// One row of the help text; the parser does not read it.
struct Flag {
    std::string name;
    std::string argument; // empty: takes none
    std::string meaning;
};

const std::vector<Flag>& flags() {
    static const std::vector<Flag> all = {
        {"--level", "N", "start catalogue level N, as its mission tile does"},
        {"--free", "", "start free roam (the saved world sections and position)"},
        {"--test-drive", "", "start a test drive, as the garage's test-drive button does"},
        {"--vehicle", "NAME", "the vehicle to select first"},
        {"--headless", "", "no window and no audio device; frames of fixed simulated length"},
        {"--autopilot", "", "the autopilot drives to the checkpoints and the finish"},
        {"--script", "FILE", "run a scenario of timed key presses, taps, waits and store writes"},
        {"--max-seconds", "S", "stop after S seconds of game time"},
        {"--screenshot", "FILE", "write a PNG of the frame at the time given with --at"},
        {"--at", "S", "game time of the screenshot"},
        {"--report", "FILE", "write a JSON report at exit"},
        {"--data-dir", "DIR", "where the store, the log and the analytics file live"},
        {"--seed", "N", "seed of every random draw"},
        {"--prefs-dump", "", "print the store as JSON and exit"},
        {"--fullscreen", "", "fill the screen (else as the last window closed)"},
        {"--windowed", "", "in a window"},
        {"--size", "WxH", "the window's (headless: the picture's) size, e.g. 1920x1080; windowed"},
        {"--gles", "", "draw with OpenGL ES 3.0, as phones do, instead of desktop OpenGL 3.3"},
        {"--help", "", "show this text"},
        {"--version", "", "show the version"},
    };
    return all;
}

template <class T>
bool parseNumber(const std::string& text, T& out) {
    // The whole text must be a number: "12abc" stops at the "a", so ptr is not the end, and an
    // empty text or one out of T's range sets ec. from_chars also refuses leading spaces and a
    // plus sign, and a minus sign when T is unsigned, so "--seed -1" is a bad value.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x720": both sides from 1 to 16384 (no screen or GL framebuffer is larger).
std::optional<WindowSize> parseSize(const std::string& text) {
    constexpr int largest = 16384;
    const std::size_t x = text.find('x');
    WindowSize size;
    // The npos test must come first. Without it "800" would pass as 800x800, since npos + 1 wraps
    // to 0 and both halves would be the whole text. "1280x720x2" fails too, because its second
    // half is "720x2".
    if (x == std::string::npos || !parseNumber(text.substr(0, x), size.width) ||
        !parseNumber(text.substr(x + 1), size.height) || size.width < 1 || size.height < 1 ||
        size.width > largest || size.height > largest) {
        return std::nullopt;
    }
    return size;
}

} // namespace

std::string usageText() {
    std::string text = "usage: haulbound [flags]\n\n";
    for (const auto& f : flags()) {
        std::string left = f.name + (f.argument.empty() ? "" : " " + f.argument);
        // Pads the flag to 22 characters so the meanings line up; "--at S" has 6 and gets 16
        // spaces. A flag longer than 20 would still keep two spaces before its meaning.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += "  " + left + f.meaning + "\n";
    }
    text += "\nexit codes:\n";
    for (const auto& [code, meaning] : exitCodeMeanings()) {
        text += "  " + std::to_string(static_cast<int>(code)) + "  " + meaning + "\n";
    }
    return text;
}

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns whether it took the value. The comma expression stores and then yields
    // true, and the && before it means a refused value leaves the option untouched.
    const std::map<std::string, Setter> withValue = {
        {"--level",
         [&](const std::string& v) {
             int n;
             return parseNumber(v, n) && n >= 0 && (o.level = n, true);
         }},
        {"--vehicle", [&](const std::string& v) { return !v.empty() && (o.vehicle = v, true); }},
        {"--script", [&](const std::string& v) { return !v.empty() && (o.script = v, true); }},
        {"--max-seconds",
         [&](const std::string& v) {
             // s is set only if parseNumber succeeds, and && stops before reading it otherwise.
             // from_chars accepts "inf" as a double, which is why finiteness is tested.
             double s;
             return parseNumber(v, s) && std::isfinite(s) && s > 0 && (o.maxSeconds = s, true);
         }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--at",
         [&](const std::string& v) {
             double s;
             return parseNumber(v, s) && std::isfinite(s) && s >= 0 && (o.screenshotAt = s, true);
         }},
        {"--report", [&](const std::string& v) { return !v.empty() && (o.report = v, true); }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--seed",
         [&](const std::string& v) {
             unsigned n;
             return parseNumber(v, n) && (o.seed = n, true);
         }},
        {"--size", [&](const std::string& v) { return (o.windowSize = parseSize(v)).has_value(); }},
    };
    // These two are kept apart until the end, because Options has a single optional for both and
    // could not show that both were given.
    bool fullscreen = false;
    bool windowed = false;
    const std::map<std::string, bool*> switches = {
        {"--free", &o.freeRoam},       {"--test-drive", &o.testDrive}, {"--headless", &o.headless},
        {"--autopilot", &o.autopilot}, {"--prefs-dump", &o.prefsDump}, {"--help", &o.help},
        {"--version", &o.version},     {"--fullscreen", &fullscreen},  {"--windowed", &windowed},
        {"--gles", &o.gles},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string arg = arguments[i];
        std::string value;
        bool inlineValue = false;
        // Splits "--flag=value" at the first equals sign, so "--report=a=b.json" has the value
        // "a=b.json".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // A switch written with a value skips this branch and is in no other map, so "--free=1"
        // ends as an unknown flag.
        if (auto s = switches.find(arg); s != switches.end() && !inlineValue) {
            *s->second = true;
        } else if (auto w = withValue.find(arg); w != withValue.end()) {
            if (!inlineValue) {
                if (i + 1 >= arguments.size()) {
                    result.error = arg + " needs a value";
                    return result;
                }
                // The next argument is taken as it stands, even if it begins with "--", and the
                // increment keeps the loop from reading it again as a flag.
                value = arguments[++i];
            }
            if (!w->second(value)) {
                result.error = "bad value for " + arg + ": \"" + value + "\"";
                return result;
            }
        } else {
            result.error = "unknown flag \"" + arguments[i] + "\"";
            return result;
        }
    }
    // Counts kinds of start, not flags: "--level 2 --level 3" counts once, and the later value
    // holds.
    int starts = (o.level ? 1 : 0) + (o.freeRoam ? 1 : 0) + (o.testDrive ? 1 : 0);
    if (starts > 1) {
        result.error = "--level, --free and --test-drive exclude each other";
    } else if (o.screenshotAt && o.screenshot.empty()) {
        result.error = "--at goes with --screenshot";
    } else if (fullscreen && windowed) {
        result.error = "--fullscreen and --windowed exclude each other";
    } else if (fullscreen || windowed || o.windowSize) {
        // Leaves fullscreen unset unless one of the three flags was given. "--size" alone sets it
        // to false, so a size asks for a window even if the last run filled the screen.
        o.fullscreen = fullscreen;
    }
    return result;
}

} // namespace hb::app
