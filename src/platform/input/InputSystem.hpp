#pragma once

#include "platform/core/FrameSystem.hpp"
#include "platform/core/SystemEvent.hpp"
#include "platform/input/ApplicationFocus.hpp"
#include "platform/input/ButtonSet.hpp"
#include "platform/input/GamepadControl.hpp"
#include "platform/input/GamepadSet.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputAxis.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/input/Key.hpp"
#include "platform/input/MouseButton.hpp"
#include "platform/input/ScreenMapping.hpp"
#include "platform/input/TouchTracker.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace hb {

class SdlInputDevices;

// Collects the input events that arrive between two frames (the window's through handleEvent, or
// injected by tests and scenario scripts through the same entry points) and publishes them as the
// state of the next frame in beginFrame. Game code reads that state through Input.
//
// Focus loss, minimising and going to the background release everything held (no release would
// arrive) and send the application-pause hook at once; returning sends it with false.
class InputSystem : public FrameSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The newest living input system, or null; Input reads it.
    static InputSystem* current();

    // Opens the real gamepads and the accelerometer (windowed runs; headless runs stay deterministic
    // without). Gamepads then arrive as plug-in events through handleEvent. The file, when there is
    // one, adds gamepad mappings to SDL's own database (see GamepadMappings).
    void openDevices(const std::filesystem::path& extraGamepadMappings = {});
    void handleEvent(const SystemEvent& event);
    void beginFrame() override;

    // The window's size in window units and in pixels, for turning event positions into pixels.
    void setScreenSize(Vec2 windowSize, Vec2 pixelSize);
    // In window units; the pixel density stays.
    void windowResized(Vec2 windowSize);
    const ScreenMapping& screen() const { return screen_; }

    // Bindings: the defaults from the project settings' "keyBindings" section, then the store.
    void loadDefaultBindings(const nlohmann::json& section, std::string_view where);
    // Takes up what the store holds now (a level start does, after writes from outside).
    void reloadBindings();
    const InputBindings& bindings() const { return bindings_; }
    // The other action that already has the key (or button): what to warn of before rebinding.
    std::optional<InputAction> conflict(InputAction action, Key key) const;
    std::optional<InputAction> conflict(InputAction action, GamepadButton button) const;
    // Binds and remembers the choice in the store. An action that had the key (or button) takes this
    // action's old one, so no control asks for two actions and none is lost; that action is returned.
    std::optional<InputAction> rebind(InputAction action, Key key);
    std::optional<InputAction> rebind(InputAction action, GamepadButton button);
    // Every action back to its default key and button; the store forgets the player's choices.
    void resetBindings();

    // "Press a key": the next key (or gamepad button) pressed goes to `done` instead of the game, and
    // its release is swallowed too. Escape, cancelCapture() or a new capture end a waiting capture
    // with an empty answer.
    using KeyCaptured = std::function<void(std::optional<Key>)>;
    using ButtonCaptured = std::function<void(std::optional<GamepadButton>)>;
    void captureKey(KeyCaptured done);
    void captureGamepadButton(ButtonCaptured done);
    void cancelCapture();
    bool capturing() const { return keyCapture_ || buttonCapture_; }

    // Event entry points, also for injecting input without SDL. Positions are pixels from the
    // bottom-left corner.
    void keyEvent(Key key, bool pressed, unsigned side = 0);
    // By name ("W", "Space"); false, with an error logged, for a name that is no key.
    bool keyEvent(std::string_view keyName, bool pressed);
    void mouseButtonEvent(MouseButton button, bool pressed, Vec2 position);
    void mouseMoved(Vec2 position);
    void mouseLeftWindow();
    void fingerDown(int fingerId, Vec2 position);
    void fingerMoved(int fingerId, Vec2 position);
    void fingerUp(int fingerId, Vec2 position);
    // A pointer: the mouse's left button for Pointer::mouseId, otherwise the finger of that id.
    void pointerDown(Vec2 position, int pointerId);
    void pointerMoved(Vec2 position, int pointerId);
    void pointerUp(Vec2 position, int pointerId);
    void gamepadConnected(std::int32_t id);
    void gamepadDisconnected(std::int32_t id);
    void gamepadAxis(std::int32_t id, GamepadAxis axis, float value);
    void gamepadButton(std::int32_t id, GamepadButton button, bool pressed);
    void focusEvent(FocusEvent event);
    // Replaces the accelerometer's reading until the next one (in units of gravity).
    void setAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }

    // State of the current frame.
    const ButtonSet& keys() const { return keys_; }
    const ButtonSet& mouseButtons() const { return mouseButtons_; }
    const ButtonSet& actions() const { return actions_; }
    float axis(InputAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }
    // Of all plugged pads, the value furthest from rest, as the pad reports it (no dead zone).
    float padAxis(GamepadAxis axis) const { return gamepads_.strongestAxis(axis); }
    Vec2 mousePosition() const { return frameMousePosition_; }
    const std::vector<Touch>& touches() const { return touchTracker_.touches(); }
    // Every touch, and the mouse whenever it is over the window.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    Vec3 acceleration() const { return acceleration_; }
    std::size_t gamepadCount() const { return gamepads_.count(); }

    // Not in front of the player (focus lost, minimised or in the background).
    bool paused() const { return focus_.paused(); }
    // Minimised or in the background: the game loop should not step frames until this clears.
    bool minimised() const { return focus_.minimised(); }

private:
    // Sources of an action: the two sides of its key (left and right shift), then one per gamepad.
    static constexpr unsigned keySides = 2;
    static_assert(keySides + GamepadSet::capacity <= ButtonSet::maxSources);

    template <class Control>
    std::optional<InputAction> bindAndSwap(InputAction action, Control control);
    void releaseEverything();
    bool keyHeld(InputAction action) const;
    void publishAxes();
    void publishPointers();

    ButtonSet keys_{keyCount};
    ButtonSet mouseButtons_{mouseButtonCount};
    ButtonSet actions_{inputActionCount};
    InputBindings bindings_;
    TouchTracker touchTracker_;
    GamepadSet gamepads_;
    ApplicationFocus focus_;
    ScreenMapping screen_;
    std::array<float, inputAxisCount> axes_{};
    std::vector<Pointer> pointers_;
    Vec2 mousePosition_{0.0f};
    Vec2 frameMousePosition_{0.0f};
    bool mouseInWindow_ = false;
    Vec3 acceleration_{0.0f};
    KeyCaptured keyCapture_;
    ButtonCaptured buttonCapture_;
    std::optional<Key> swallowedKey_; // captured; its release must not reach the game either
    std::optional<std::pair<std::int32_t, GamepadButton>> swallowedButton_;
    std::unique_ptr<SdlInputDevices> devices_;
    InputSystem* previous_ = nullptr;
};

} // namespace hb
