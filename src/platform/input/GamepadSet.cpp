/*
 * Keeps pads in a fixed array where a slot is free when its connected flag is false, so slots are
 * found by scanning and never shift when another pad leaves.
 */
#include "platform/input/GamepadSet.hpp"

#include <cmath>

namespace hb {

std::optional<unsigned> GamepadSet::connect(std::int32_t id) {
    // A repeated connect for the same id keeps its slot and its axis values instead of taking a
    // second slot.
    if (const auto known = slotOf(id)) {
        return known;
    }
    for (unsigned slot = 0; slot < capacity; ++slot) {
        if (!pads_[slot].connected) {
            // The lowest free slot is taken, with all axes at zero until setAxis is called.
            pads_[slot] = Pad{id, true, {}};
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<unsigned> GamepadSet::disconnect(std::int32_t id) {
    const auto slot = slotOf(id);
    if (slot) {
        pads_[*slot] = Pad{};
    }
    return slot;
}

std::optional<unsigned> GamepadSet::slotOf(std::int32_t id) const {
    for (unsigned slot = 0; slot < capacity; ++slot) {
        if (pads_[slot].connected && pads_[slot].id == id) {
            return slot;
        }
    }
    return std::nullopt;
}

std::size_t GamepadSet::count() const {
    std::size_t n = 0;
    for (const Pad& pad : pads_) {
        n += pad.connected ? 1 : 0;
    }
    return n;
}

// The slot is not checked here: it must be below capacity, as those from connect and slotOf are.
void GamepadSet::setAxis(unsigned slot, GamepadAxis axis, float value) {
    pads_[slot].axes[static_cast<std::size_t>(axis)] = value;
}

float GamepadSet::axis(unsigned slot, GamepadAxis axis) const {
    return pads_[slot].axes[static_cast<std::size_t>(axis)];
}

void GamepadSet::resetAxes() {
    for (Pad& pad : pads_) {
        pad.axes = {};
    }
}

float GamepadSet::strongestAxis(GamepadAxis axis) const {
    float strongest = 0.0f;
    for (const Pad& pad : pads_) {
        const float value = pad.axes[static_cast<std::size_t>(axis)];
        // Magnitudes are compared but the signed value is kept: of -0.8 and 0.5 the result is
        // -0.8. On a tie the lower slot wins, and with no pad connected the result is 0.
        if (pad.connected && std::abs(value) > std::abs(strongest)) {
            strongest = value;
        }
    }
    return strongest;
}

} // namespace hb
