#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

// Held state and this frame's edges of a fixed set of buttons (keys, mouse or gamepad buttons).
// Events arriving between two frames collect as pending edges; publish(), at the start of a frame,
// turns them into that frame's edges. So a press and a release between two frames both show: down and
// up in the same frame, and not held afterwards.
//
// A button may be fed by several physical controls (left and right shift, or one button on each of
// several gamepads), told apart by a source number 0..7: it is held while any of them is.
class ButtonSet {
public:
    static constexpr unsigned maxSources = 8;

    explicit ButtonSet(std::size_t count);

    void press(std::size_t button, unsigned source = 0);
    void release(std::size_t button, unsigned source = 0);
    // Releases every button one source holds (a gamepad unplugged).
    void releaseSource(unsigned source);
    // Releases everything (the window lost focus, so no release will arrive).
    void releaseAll();
    void publish();

    // As of the current frame.
    bool held(std::size_t button) const { return buttons_[button].held; }
    bool down(std::size_t button) const { return buttons_[button].down; }
    bool up(std::size_t button) const { return buttons_[button].up; }
    std::size_t size() const { return buttons_.size(); }

private:
    struct Button {
        std::uint8_t liveSources = 0; // bit per source, as the events left it
        bool pendingDown = false;
        bool pendingUp = false;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    void setSources(Button& button, std::uint8_t sources);

    std::vector<Button> buttons_;
};

} // namespace hb
