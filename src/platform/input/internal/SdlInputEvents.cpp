/*
 * Translates SDL events into calls on the input system. dispatchSdlEvent chooses by event type,
 * and the helpers convert codes and ranges on the way, so that positions arrive as pixels from the
 * bottom-left corner and axis values as -1..1. Plugging a gamepad in or out also goes through
 * SdlInputDevices, which opens or closes it. Events without a counterpart are dropped, and nothing
 * is remembered between calls.
 */
#include "platform/input/internal/SdlInputEvents.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/input/internal/SdlInputDevices.hpp"
#include "platform/input/internal/SdlKeys.hpp"

#include <SDL_events.h>
#include <algorithm>
#include <optional>

namespace hb {
namespace {

// dispatchSdlEvent casts SDL's axis and button numbers straight to the enumerations. These checks
// stop the build when the number of axes or the place of DPadRight differs from SDL's; they do not
// compare the entries before those.
static_assert(static_cast<int>(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(GamepadButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

std::optional<MouseButton> mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    // Further buttons, such as those on the side of a mouse, have no MouseButton, and the caller
    // ignores them.
    default:
        return std::nullopt;
    }
}

// Finger ids are per touch device; the few fingers of one screen fit in an int.
int fingerId(const SDL_TouchFingerEvent& finger) {
    // The mask keeps the low 31 bits, so the id is never negative and cannot be taken for
    // Pointer::mouseId, which is -1.
    return static_cast<int>(finger.fingerId & 0x7fffffff);
}

void handleWindowEvent(const SDL_WindowEvent& window, InputSystem& input) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input.focusEvent(FocusEvent::FocusLost);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        input.focusEvent(FocusEvent::FocusGained);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        input.focusEvent(FocusEvent::Minimised);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        input.focusEvent(FocusEvent::Restored);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        input.mouseLeftWindow();
        break;
    // SDL sends this event for resizes by the user and by the program alike, while
    // SDL_WINDOWEVENT_RESIZED covers only those from outside. Handling both would report some
    // resizes twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        input.windowResized({static_cast<float>(window.data1), static_cast<float>(window.data2)});
        break;
    default:
        break;
    }
}

void handleFinger(const SDL_Event& event, InputSystem& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const Vec2 position = input.screen().fromNormalised({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        input.fingerDown(fingerId(finger), position);
    } else if (event.type == SDL_FINGERUP) {
        input.fingerUp(fingerId(finger), position);
    } else {
        input.fingerMoved(fingerId(finger), position);
    }
}

float axisValue(const SDL_ControllerAxisEvent& axis) {
    // Raw values run from -32768 to 32767. Dividing by 32767 makes the positive end exactly 1; the
    // negative end would come out just below -1, so it is clamped.
    return std::clamp(static_cast<float>(axis.value) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

void dispatchSdlEvent(const SDL_Event& event, InputSystem& input, SdlInputDevices* devices) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held. Only the first one passes, so that
        // holding a key does not look like pressing it again.
        if (event.key.repeat == 0) {
            if (const auto source = keyFromSdlKeycode(event.key.keysym.sym)) {
                input.keyEvent(source->key, event.type == SDL_KEYDOWN, source->side);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.mouseMoved(input.screen().fromWindow(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            if (const auto button = mouseButton(event.button.button)) {
                input.mouseButtonEvent(*button, event.type == SDL_MOUSEBUTTONDOWN,
                                       input.screen().fromWindow({static_cast<float>(event.button.x),
                                                                  static_cast<float>(event.button.y)}));
            }
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleFinger(event, input);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (devices != nullptr) {
            // In this event "which" is a device index, but in the other gamepad events it is an
            // instance id. The input system therefore gets the id that openGamepad returns, the
            // one later events carry.
            if (const auto id = devices->openGamepad(event.cdevice.which)) {
                input.gamepadConnected(*id);
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (devices != nullptr) {
            devices->closeGamepad(event.cdevice.which);
        }
        // The input system is told of the removal even when devices is null.
        input.gamepadDisconnected(event.cdevice.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
            input.gamepadAxis(event.caxis.which, static_cast<GamepadAxis>(event.caxis.axis),
                              axisValue(event.caxis));
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL versions differ in how many buttons they know beyond the d-pad. Numbers with no
        // GamepadButton are dropped before the cast.
        if (event.cbutton.button < gamepadButtonCount) {
            input.gamepadButton(event.cbutton.which, static_cast<GamepadButton>(event.cbutton.button),
                                event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window, input);
        break;
    // Both steps into the background report the same event, so the input system can get
    // EnteredBackground twice in a row; the way back is reported once.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        input.focusEvent(FocusEvent::EnteredBackground);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        input.focusEvent(FocusEvent::EnteredForeground);
        break;
    default:
        break;
    }
}

} // namespace hb
