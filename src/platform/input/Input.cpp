/*
 * Answers the input questions of game code by forwarding them to the current InputSystem. Queries
 * by name first turn the name into an enum value, then take the same path as queries by enum.
 * Button-like queries all meet in readButton, which picks a ButtonSet and reads its held, down or
 * up state. When there is no current system, each query gives a neutral answer: false, zero or an
 * empty list.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"

#include <optional>
#include <set>
#include <string>

namespace hb {
namespace {

// The list queries return references, so the empty answers need objects that outlive the call.
const std::vector<Touch> noTouches;
const std::vector<Pointer> noPointers;

// Game code asks every frame; one line per wrong name is enough.
void reportUnknown(std::string_view kind, std::string_view name) {
    // Kept for the whole run and shared by all kinds of name, so a wrong name is logged once
    // however many frames ask for it.
    static std::set<std::string, std::less<>> reported;
    // The kind is part of the entry, so the same wrong word asked for as a key and as an axis is
    // reported for both.
    const std::string entry = std::string(kind) + ":" + std::string(name);
    if (reported.insert(entry).second) {
        Log::error("input: no " + std::string(kind) + " is called \"" + std::string(name) + "\"");
    }
}

// Passes the lookup result through unchanged and only adds the report, so callers still have to
// handle the empty case.
template <class T>
std::optional<T> named(std::optional<T> found, std::string_view kind, std::string_view name) {
    if (!found) {
        reportUnknown(kind, name);
    }
    return found;
}

enum class Edge { Held, Down, Up };

bool read(const ButtonSet& set, std::size_t index, Edge edge) {
    switch (edge) {
    case Edge::Held:
        return set.held(index);
    case Edge::Down:
        return set.down(index);
    case Edge::Up:
        return set.up(index);
    }
    // Reached only for a value outside the enum, as each case above returns.
    return false;
}

// The member pointer chooses which of the system's button sets to read, so keys, actions and mouse
// buttons share one null check. The enum value is used directly as the index, so the chosen set
// must have an entry for each value that is passed.
template <class Enum>
bool readButton(const ButtonSet& (InputSystem::*set)() const, Enum which, Edge edge) {
    const InputSystem* input = InputSystem::current();
    return input != nullptr && read((input->*set)(), static_cast<std::size_t>(which), edge);
}

// The name is resolved before the system is looked up, so a misspelt key is reported even while no
// system exists. An unknown key reads as not held, not pressed and not released.
bool readKey(std::string_view name, Edge edge) {
    const auto key = named(keyFromName(name), "key", name);
    return key && readButton(&InputSystem::keys, *key, edge);
}

// The kind is "button" because the public calls are named getButton, though the name is looked up
// among the input actions.
bool readAction(std::string_view name, Edge edge) {
    const auto action = named(inputActionFromName(name), "button", name);
    return action && readButton(&InputSystem::actions, *action, edge);
}

} // namespace

bool Input::getKey(Key key) {
    return readButton(&InputSystem::keys, key, Edge::Held);
}
bool Input::getKeyDown(Key key) {
    return readButton(&InputSystem::keys, key, Edge::Down);
}
bool Input::getKeyUp(Key key) {
    return readButton(&InputSystem::keys, key, Edge::Up);
}
bool Input::getKey(std::string_view keyName) {
    return readKey(keyName, Edge::Held);
}
bool Input::getKeyDown(std::string_view keyName) {
    return readKey(keyName, Edge::Down);
}
bool Input::getKeyUp(std::string_view keyName) {
    return readKey(keyName, Edge::Up);
}

bool Input::getButton(InputAction action) {
    return readButton(&InputSystem::actions, action, Edge::Held);
}
bool Input::getButtonDown(InputAction action) {
    return readButton(&InputSystem::actions, action, Edge::Down);
}
bool Input::getButtonUp(InputAction action) {
    return readButton(&InputSystem::actions, action, Edge::Up);
}
bool Input::getButton(std::string_view actionName) {
    return readAction(actionName, Edge::Held);
}
bool Input::getButtonDown(std::string_view actionName) {
    return readAction(actionName, Edge::Down);
}
bool Input::getButtonUp(std::string_view actionName) {
    return readAction(actionName, Edge::Up);
}

// Zero is also the value at rest, so a caller cannot tell a missing system from an untouched
// control.
float Input::getAxis(InputAxis axis) {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->axis(axis) : 0.0f;
}

float Input::getGamepadAxis(GamepadAxis axis) {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->padAxis(axis) : 0.0f;
}

// Resolves the name, then hands over to the enum overload, which does the check for a system; an
// unknown name is reported once and reads as 0.
float Input::getAxis(std::string_view axisName) {
    const auto axis = named(inputAxisFromName(axisName), "axis", axisName);
    return axis ? getAxis(*axis) : 0.0f;
}

bool Input::getMouseButton(MouseButton button) {
    return readButton(&InputSystem::mouseButtons, button, Edge::Held);
}
bool Input::getMouseButtonDown(MouseButton button) {
    return readButton(&InputSystem::mouseButtons, button, Edge::Down);
}
bool Input::getMouseButtonUp(MouseButton button) {
    return readButton(&InputSystem::mouseButtons, button, Edge::Up);
}

Vec2 Input::mousePosition() {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->mousePosition() : Vec2{0.0f};
}

// Counts the same list that getTouch indexes, so valid indices run from 0 to touchCount() - 1 and
// there are none without a system.
int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::getTouch(int index) {
    const std::vector<Touch>& all = touches();
    // The negative test comes first because the cast to an unsigned index below would turn -1 into
    // a huge number. Comparing as int also keeps the right side signed.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        // Unlike a wrong name, a wrong index is logged on every call. With two touches down, index
        // 2 is already out of range and yields a default Touch.
        Log::error("input: touch " + std::to_string(index) + " asked for, but " + std::to_string(all.size()) +
                   " touches are down");
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

// Callers can loop over the result without a null check, since a missing system gives the shared
// empty list.
const std::vector<Touch>& Input::touches() {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->touches() : noTouches;
}

const std::vector<Pointer>& Input::pointers() {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->pointers() : noPointers;
}

Vec3 Input::acceleration() {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? input->acceleration() : Vec3{0.0f};
}

int Input::gamepadCount() {
    const InputSystem* input = InputSystem::current();
    return input != nullptr ? static_cast<int>(input->gamepadCount()) : 0;
}

} // namespace hb
