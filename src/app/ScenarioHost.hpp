#pragma once

#include "app/Scenario.hpp"

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace hb::app {

// What a scenario needs of the running game beyond the world and the store: the keyboard, the
// pointer, UI lookups and the picture. The game supplies one; tests supply fakes.
class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    // False when the key has no name the keyboard knows.
    virtual bool setKey(const std::string& key, bool down) = 0;
    // The screen pixel of a target: the centre of the active UI object of that name.
    virtual std::optional<glm::vec2> locate(const PointerTarget& target) = 0;
    virtual void pointerDown(glm::vec2 pixel) = 0;
    virtual void pointerMove(glm::vec2 pixel) = 0;
    virtual void pointerUp(glm::vec2 pixel) = 0;
    // False when no picture can be taken.
    virtual bool screenshot(const std::string& file) = 0;
    virtual void quit() = 0;
    // An object by name (the first active one of that name, else any), or by a name and a path of
    // children ("Mission 1/Name"): whether it is active in the hierarchy, and the text of its UI text.
    struct ObjectState {
        bool active = false;
        std::optional<std::string> text;
    };
    virtual std::optional<ObjectState> inspect(const std::string& path) = 0;
};

} // namespace hb::app
