#pragma once

#include "platform/input/GamepadControl.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputAxis.hpp"
#include "platform/input/Key.hpp"
#include "platform/input/MouseButton.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/input/Touch.hpp"

#include <string_view>
#include <vector>

namespace hb {

// What game code reads of the player's input, as of the current frame. Keys: held, pressed this
// frame, released this frame (a press and release between two frames shows both). Buttons and axes
// are the named actions, fed by the bound keys and by gamepads. Before an input system exists
// everything reads as released and zero. Names are matched ignoring case; a name that matches nothing
// is logged as an error once and reads as released.
class Input {
public:
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);
    static bool getKey(std::string_view keyName);
    static bool getKeyDown(std::string_view keyName);
    static bool getKeyUp(std::string_view keyName);

    // "gas", "reverse", "left", "right", "brake", "horn", "lights", "camera", "pause", "reset", "map".
    static bool getButton(InputAction action);
    static bool getButtonDown(InputAction action);
    static bool getButtonUp(InputAction action);
    static bool getButton(std::string_view actionName);
    static bool getButtonDown(std::string_view actionName);
    static bool getButtonUp(std::string_view actionName);
    // "steer" −1..1, "gas" and "reverse" 0..1.
    static float getAxis(InputAxis axis);
    static float getAxis(std::string_view axisName);
    // One control of the gamepads as they report it (no dead zone), for code that shapes it itself.
    static float getGamepadAxis(GamepadAxis axis);

    static bool getMouseButton(MouseButton button);
    static bool getMouseButtonDown(MouseButton button);
    static bool getMouseButtonUp(MouseButton button);
    // Pixels from the bottom-left corner.
    static Vec2 mousePosition();

    // Fingers on the screen, and the mouse while its left button is held.
    static int touchCount();
    // Index 0..touchCount()−1; an index out of range is logged and reads as a canceled touch.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    // Every touch, and the mouse whenever it is over the window: what the UI's pointer events read.
    static const std::vector<Pointer>& pointers();

    // The device's acceleration in units of gravity (zero where there is no accelerometer).
    static Vec3 acceleration();
    static int gamepadCount();
};

} // namespace hb
