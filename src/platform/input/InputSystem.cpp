/*
 * Gathers device and injected events between frames and turns them into frame state in beginFrame.
 * Key and gamepad button events pass the capture check first, then go through the bindings into
 * the action set. There each press carries a source number, which tells the two key sides and the
 * pads apart when they ask for the same action. Axes and pointers are not stored from events but
 * computed when the frame begins. Binding changes are written to the store first and then read
 * back from it.
 */
#include "platform/input/InputSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/GamepadLayout.hpp"
#include "platform/input/internal/SdlInputDevices.hpp"
#include "platform/input/internal/SdlInputEvents.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <SDL_events.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace hb {
namespace {

// The newest living system; each one remembers its predecessor in previous_.
InputSystem* currentSystem = nullptr;

// The keys' share of each axis: its positive action's key pushes to +1, the negative's to −1.
struct AxisKeys {
    std::optional<InputAction> negative;
    InputAction positive;
};
// Indexed by InputAxis, so the rows keep its order. Gas and reverse have no negative action, which
// keeps their key share at 0 or 1.
constexpr std::array<AxisKeys, inputAxisCount> axisKeys{{
    {InputAction::Left, InputAction::Right},
    {std::nullopt, InputAction::Gas},
    {std::nullopt, InputAction::Reverse},
}};

} // namespace

InputSystem::InputSystem()
    : previous_(currentSystem) {
    currentSystem = this;
}

InputSystem::~InputSystem() {
    // Only the newest system hands back: with A made before B, destroying B makes A current again.
    if (currentSystem == this) {
        currentSystem = previous_;
    }
}

InputSystem* InputSystem::current() {
    return currentSystem;
}

void InputSystem::openDevices(const std::filesystem::path& extraGamepadMappings) {
    // A second call keeps the devices already open and ignores its mappings argument.
    if (devices_ == nullptr) {
        devices_ = std::make_unique<SdlInputDevices>(extraGamepadMappings);
    }
}

void InputSystem::handleEvent(const SystemEvent& event) {
    dispatchSdlEvent(event.as<SDL_Event>(), *this, devices_.get());
}

void InputSystem::beginFrame() {
    if (devices_ != nullptr) {
        // Without a new reading the last value stays, also one set through setAcceleration.
        if (const auto reading = devices_->acceleration()) {
            acceleration_ = *reading;
        }
    }
    // The sets and touches are published first, because publishPointers reads the touch tracker
    // and publishAxes the held keys.
    keys_.publish();
    mouseButtons_.publish();
    actions_.publish();
    touchTracker_.publish();
    publishPointers();
    publishAxes();
}

void InputSystem::setScreenSize(Vec2 windowSize, Vec2 pixelSize) {
    screen_.setSize(windowSize, pixelSize);
}

void InputSystem::windowResized(Vec2 windowSize) {
    screen_.resizeWindow(windowSize);
}

// ---- bindings --------------------------------------------------------------------------------

void InputSystem::loadDefaultBindings(const nlohmann::json& section, std::string_view where) {
    bindings_.loadDefaults(section, where);
    reloadBindings();
}

void InputSystem::reloadBindings() {
    // A copy, because applyOverrides rewrites the bindings in place.
    const InputBindings before = bindings_;
    bindings_.applyOverrides(PreferenceStore::current());
    // A control held across a change would otherwise never release the action it no longer asks for.
    bool keysChanged = false;
    bool buttonsChanged = false;
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        const auto action = static_cast<InputAction>(i);
        keysChanged = keysChanged || before.key(action) != bindings_.key(action);
        buttonsChanged = buttonsChanged || before.button(action) != bindings_.button(action);
    }
    // Sources 0 and 1 are the key sides and source 2 is the pad in slot 0. One changed key binding
    // releases both key sides, one changed button every pad slot; the other kind keeps what it
    // holds.
    for (unsigned source = 0; source < keySides + GamepadSet::capacity; ++source) {
        if (source < keySides ? keysChanged : buttonsChanged) {
            actions_.releaseSource(source);
        }
    }
}

std::optional<InputAction> InputSystem::conflict(InputAction action, Key key) const {
    const auto other = bindings_.actionOf(key);
    // An action's own key is no conflict. A key that nobody uses gives an empty `other`, which is
    // returned as it is.
    return other != action ? other : std::nullopt;
}

std::optional<InputAction> InputSystem::conflict(InputAction action, GamepadButton button) const {
    const auto other = bindings_.actionOf(button);
    return other != action ? other : std::nullopt;
}

template <class Control>
std::optional<InputAction> InputSystem::bindAndSwap(InputAction action, Control control) {
    const auto name = [](std::optional<Control> c) -> std::string {
        if (!c) {
            // Stored as an explicit "no control", which is different from having no entry.
            return "";
        }
        if constexpr (std::is_same_v<Control, Key>) {
            return keyName(*c);
        } else {
            return std::string(gamepadButtonName(*c));
        }
    };
    // Both are read before the store changes. With gas on W and brake on Space, binding gas to
    // Space stores W for brake and Space for gas, and returns Brake.
    const std::optional<Control> old = bindings_.control<Control>(action);
    const std::optional<InputAction> other = conflict(action, control);
    PreferenceStore& store = PreferenceStore::current();
    if (other) {
        store.setString(InputBindings::storeName<Control>(*other), name(old));
    }
    store.setString(InputBindings::storeName<Control>(action), name(control));
    reloadBindings();
    return other;
}

std::optional<InputAction> InputSystem::rebind(InputAction action, Key key) {
    return bindAndSwap(action, key);
}

std::optional<InputAction> InputSystem::rebind(InputAction action, GamepadButton button) {
    return bindAndSwap(action, button);
}

void InputSystem::resetBindings() {
    PreferenceStore& store = PreferenceStore::current();
    // The entries are deleted, not overwritten with the defaults, so later changes to the defaults
    // still take effect.
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        store.deleteKey(InputBindings::storeKey(static_cast<InputAction>(i)));
        store.deleteKey(InputBindings::gamepadStoreKey(static_cast<InputAction>(i)));
    }
    reloadBindings();
}

// ---- capture ---------------------------------------------------------------------------------

void InputSystem::captureKey(KeyCaptured done) {
    // Must come before `done` is stored, or the new capture would be cancelled at once.
    cancelCapture();
    keyCapture_ = std::move(done);
}

void InputSystem::captureGamepadButton(ButtonCaptured done) {
    cancelCapture();
    buttonCapture_ = std::move(done);
}

void InputSystem::cancelCapture() {
    // Taken out first: a callback may start the next capture.
    KeyCaptured keyDone = std::exchange(keyCapture_, nullptr);
    ButtonCaptured buttonDone = std::exchange(buttonCapture_, nullptr);
    if (keyDone) {
        keyDone(std::nullopt);
    }
    if (buttonDone) {
        buttonDone(std::nullopt);
    }
}

// ---- events ----------------------------------------------------------------------------------

void InputSystem::keyEvent(Key key, bool pressed, unsigned side) {
    // Tested before the key capture, which would otherwise take Escape as the chosen key. It ends
    // a waiting gamepad capture too.
    if (pressed && key == Key::Escape && capturing()) {
        swallowedKey_ = key;
        cancelCapture();
        return;
    }
    if (pressed && keyCapture_) {
        swallowedKey_ = key;
        // The member is emptied before the call, so the callback can start another capture without
        // losing it.
        std::exchange(keyCapture_, nullptr)(key);
        return;
    }
    if (!pressed && swallowedKey_ == key) {
        swallowedKey_.reset();
        return;
    }
    const auto keyIndex = static_cast<std::size_t>(key);
    pressed ? keys_.press(keyIndex, side) : keys_.release(keyIndex, side);
    // Every action bound to the key gets the event, whereas a gamepad button reaches only the
    // first one found.
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        if (bindings_.key(static_cast<InputAction>(i)) == key) {
            pressed ? actions_.press(i, side) : actions_.release(i, side);
        }
    }
}

bool InputSystem::keyEvent(std::string_view name, bool pressed) {
    const auto key = keyFromName(name);
    if (!key) {
        Log::error("input: no key is called \"" + std::string(name) + "\"");
        return false;
    }
    keyEvent(*key, pressed);
    return true;
}

void InputSystem::mouseButtonEvent(MouseButton button, bool pressed, Vec2 position) {
    // Moves first, so the click counts at its own position even if no motion event came before it.
    mouseMoved(position);
    const auto index = static_cast<std::size_t>(button);
    pressed ? mouseButtons_.press(index) : mouseButtons_.release(index);
    // The left button also acts as a finger with the mouse's id, so code that reads touches works
    // with a mouse.
    if (button == MouseButton::Left) {
        pressed ? touchTracker_.down(Pointer::mouseId, position)
                : touchTracker_.up(Pointer::mouseId, position);
    }
}

void InputSystem::mouseMoved(Vec2 position) {
    mousePosition_ = position;
    mouseInWindow_ = true;
    touchTracker_.move(Pointer::mouseId, position);
}

void InputSystem::mouseLeftWindow() {
    // This ends only hovering: while the left button is held, the mouse is still listed through
    // the touch tracker.
    mouseInWindow_ = false;
}

void InputSystem::fingerDown(int fingerId, Vec2 position) {
    touchTracker_.down(fingerId, position);
}

void InputSystem::fingerMoved(int fingerId, Vec2 position) {
    touchTracker_.move(fingerId, position);
}

void InputSystem::fingerUp(int fingerId, Vec2 position) {
    touchTracker_.up(fingerId, position);
}

void InputSystem::pointerDown(Vec2 position, int pointerId) {
    // The mouse goes through its button event, so button state and touch change together.
    pointerId == Pointer::mouseId ? mouseButtonEvent(MouseButton::Left, true, position)
                                  : fingerDown(pointerId, position);
}

void InputSystem::pointerMoved(Vec2 position, int pointerId) {
    pointerId == Pointer::mouseId ? mouseMoved(position) : fingerMoved(pointerId, position);
}

void InputSystem::pointerUp(Vec2 position, int pointerId) {
    pointerId == Pointer::mouseId ? mouseButtonEvent(MouseButton::Left, false, position)
                                  : fingerUp(pointerId, position);
}

void InputSystem::gamepadConnected(std::int32_t id) {
    if (!gamepads_.connect(id)) {
        Log::warning("input: more than " + std::to_string(GamepadSet::capacity) +
                     " gamepads; the new one is not read");
    }
}

void InputSystem::gamepadDisconnected(std::int32_t id) {
    if (const auto slot = gamepads_.disconnect(id)) {
        // An unplugged pad sends no more releases, so whatever it held is let go here.
        actions_.releaseSource(keySides + *slot);
    }
}

void InputSystem::gamepadAxis(std::int32_t id, GamepadAxis axis, float value) {
    const auto slot = gamepads_.slotOf(id);
    if (!slot) {
        return;
    }
    gamepads_.setAxis(*slot, axis, value);
    for (const gamepadLayout::AxisPush& push : gamepadLayout::axisPushes()) {
        if (push.axis == axis) {
            const auto action = static_cast<std::size_t>(push.action);
            // The product makes a push in either direction positive: −0.8 with direction −1 counts
            // as 0.8. At or below the threshold the action is released, so a stick going back to
            // rest lets go by itself.
            value* push.direction > gamepadLayout::pushThreshold ? actions_.press(action, keySides + *slot)
                                                                 : actions_.release(action, keySides + *slot);
        }
    }
}

void InputSystem::gamepadButton(std::int32_t id, GamepadButton button, bool pressed) {
    const auto slot = gamepads_.slotOf(id);
    if (!slot) {
        return;
    }
    if (pressed && buttonCapture_) {
        // The pad's id is kept as well, so the same button released on another pad is not
        // swallowed.
        swallowedButton_ = {id, button};
        std::exchange(buttonCapture_, nullptr)(button);
        return;
    }
    if (!pressed && swallowedButton_ == std::pair{id, button}) {
        swallowedButton_.reset();
        return;
    }
    const auto action = bindings_.actionOf(button);
    if (!action) {
        return;
    }
    const auto index = static_cast<std::size_t>(*action);
    pressed ? actions_.press(index, keySides + *slot) : actions_.release(index, keySides + *slot);
}

void InputSystem::focusEvent(FocusEvent event) {
    const auto changed = focus_.apply(event);
    // Empty means the event changed nothing, so the pause hook is not sent again.
    if (!changed) {
        return;
    }
    if (*changed) {
        releaseEverything();
    }
    // At once, not at the next frame: a minimised game steps no more frames, and a phone may end a
    // game in the background without warning.
    if (World::exists()) {
        World::current().sendApplicationPause(*changed);
    }
}

void InputSystem::releaseEverything() {
    keys_.releaseAll();
    mouseButtons_.releaseAll();
    actions_.releaseAll();
    touchTracker_.cancelAll();
    // The published axes_ keep their values until the next beginFrame computes them again.
    gamepads_.resetAxes();
}

// ---- publishing ------------------------------------------------------------------------------

bool InputSystem::keyHeld(InputAction action) const {
    // Asks the keys, not the action set: a stick past the threshold presses the action too, and
    // would then count as a full 1 and hide its partial value.
    const auto key = bindings_.key(action);
    return key && keys_.held(static_cast<std::size_t>(*key));
}

void InputSystem::publishAxes() {
    for (std::size_t i = 0; i < inputAxisCount; ++i) {
        const GamepadAxis source = gamepadLayout::sourceOf(static_cast<InputAxis>(i));
        const float pad = gamepadLayout::withDeadZone(source, gamepads_.strongestAxis(source));
        const AxisKeys& keys = axisKeys[i];
        // Left and right held together cancel out to 0.
        const float fromKeys =
            (keyHeld(keys.positive) ? 1.0f : 0.0f) - (keys.negative && keyHeld(*keys.negative) ? 1.0f : 0.0f);
        // The stronger push wins and a tie goes to the keys: pad −0.4 with the right key held
        // gives 1, without a key −0.4.
        axes_[i] = std::abs(pad) > std::abs(fromKeys) ? pad : fromKeys;
    }
}

void InputSystem::publishPointers() {
    pointers_ = touchTracker_.pointers();
    // A pressed mouse is already among the touch pointers, and adding it again would list its id
    // twice.
    const bool mousePressed =
        std::ranges::any_of(pointers_, [](const Pointer& p) { return p.id == Pointer::mouseId; });
    if (mouseInWindow_ && !mousePressed) {
        pointers_.push_back(Pointer{Pointer::mouseId, mousePosition_, mousePosition_ - frameMousePosition_});
    }
    // Updated last, because the hover movement above is measured from the previous frame: from x
    // 100 to 120 gives 20.
    frameMousePosition_ = mousePosition_;
}

} // namespace hb
