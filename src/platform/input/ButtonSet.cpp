/*
 * Presses and releases, single or in bulk, pass through one function that marks an edge when a
 * button's source mask leaves or returns to zero, and readers see the result only after the next
 * publish.
 */
#include "platform/input/ButtonSet.hpp"

namespace hb {

ButtonSet::ButtonSet(std::size_t count)
    : buttons_(count) {}

void ButtonSet::setSources(Button& button, std::uint8_t sources) {
    // With source 0 held, a press from source 1 takes the mask from 1 to 3, which makes no second
    // down edge; the up edge waits until both bits are gone.
    if (button.liveSources == 0 && sources != 0) {
        button.pendingDown = true;
    } else if (button.liveSources != 0 && sources == 0) {
        button.pendingUp = true;
    }
    button.liveSources = sources;
}

void ButtonSet::press(std::size_t button, unsigned source) {
    Button& b = buttons_[button];
    setSources(b, static_cast<std::uint8_t>(b.liveSources | (1u << source)));
}

void ButtonSet::release(std::size_t button, unsigned source) {
    Button& b = buttons_[button];
    setSources(b, static_cast<std::uint8_t>(b.liveSources & ~(1u << source)));
}

void ButtonSet::releaseSource(unsigned source) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        release(i, source);
    }
}

void ButtonSet::releaseAll() {
    for (Button& b : buttons_) {
        setSources(b, 0);
    }
}

void ButtonSet::publish() {
    for (Button& b : buttons_) {
        b.held = b.liveSources != 0;
        b.down = b.pendingDown;
        b.up = b.pendingUp;
        // Cleared once copied, so an edge lasts for a single publish.
        b.pendingDown = false;
        b.pendingUp = false;
    }
}

} // namespace hb
