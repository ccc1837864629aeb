#pragma once

union SDL_Event;

namespace hb {

class InputSystem;
class SdlInputDevices;

// Hands one SDL event to the input system's entry points. Mouse events that SDL makes up from
// touches, and touch events it makes up from the mouse, are dropped: each press counts once.
// Without opened devices, gamepad plug-in events are ignored.
void dispatchSdlEvent(const SDL_Event& event, InputSystem& input, SdlInputDevices* devices);

} // namespace hb
