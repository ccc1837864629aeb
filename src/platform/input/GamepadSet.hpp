#pragma once

#include "platform/input/GamepadControl.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace hb {

// The gamepads plugged in, each in a slot 0..capacity−1 that stays its own until it is unplugged,
// with the last value of each of its axes. Pads are told apart by the id their driver gives them.
class GamepadSet {
public:
    static constexpr std::size_t capacity = 6;

    // The slot of a newly plugged pad (or the one a known pad has); empty when every slot is taken.
    std::optional<unsigned> connect(std::int32_t id);
    // The slot the pad had; empty for an unknown pad.
    std::optional<unsigned> disconnect(std::int32_t id);
    std::optional<unsigned> slotOf(std::int32_t id) const;
    std::size_t count() const;

    void setAxis(unsigned slot, GamepadAxis axis, float value);
    float axis(unsigned slot, GamepadAxis axis) const;
    // Every pad's axes at rest (the window lost focus, so no further motion will arrive).
    void resetAxes();
    // Of all plugged pads, the value furthest from rest.
    float strongestAxis(GamepadAxis axis) const;

private:
    struct Pad {
        std::int32_t id = 0;
        bool connected = false;
        std::array<float, gamepadAxisCount> axes{};
    };
    std::array<Pad, capacity> pads_{};
};

} // namespace hb
