#pragma once

#include "platform/core/MessageArg.hpp"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hb::app {

// Where a pointer action lands: the centre of the active UI object of that name, or a screen pixel.
using PointerTarget = std::variant<std::string, glm::vec2>;

struct KeyAction {
    std::string key;
    bool down = true;
};
struct TapAction {
    PointerTarget target;
};
struct PointerDownAction {
    PointerTarget target;
};
struct PointerUpAction {
    PointerTarget target;
};
struct DragAction {
    PointerTarget from;
    glm::vec2 by{0.0f};
    int frames = 1;
};
struct SendAction {
    std::string component;
    std::string method;
    MessageArg arg;
};
struct StoreValue {
    std::string key;
    std::variant<int, float, std::string> value;
};
struct SetAction {
    std::vector<StoreValue> values;
};
struct ScreenshotAction {
    std::string file;
};
struct QuitAction {};
// Holds the later steps until the object is active; their times then count from that frame on.
struct WaitForAction {
    std::string object;    // a name, or a name and a path of children: "Mission 1/Name"
    double timeout = 60.0; // real seconds, after which the scenario fails
};
// Fails the scenario unless the object is as expected.
struct ExpectAction {
    std::string object;
    std::optional<bool> active;
    std::optional<std::string> text; // of its UI text
};

using ScenarioAction =
    std::variant<KeyAction, TapAction, PointerDownAction, PointerUpAction, DragAction, SendAction, SetAction,
                 ScreenshotAction, QuitAction, WaitForAction, ExpectAction>;

struct ScenarioStep {
    double at = 0.0; // real seconds since the run started
    ScenarioAction action;
};

struct Scenario {
    std::vector<ScenarioStep> steps; // in file order; the runner takes them by time

    // Reads {"steps": [{"at": 1.5, ACTION}, ...]}; on failure, the error names the file and the step.
    static std::optional<Scenario> parse(const std::string& text, const std::string& source,
                                         std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);
};

} // namespace hb::app
