#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// Turns SDL's positions (window units from the top-left for the mouse, 0..1 of the window for
// fingers) into pixels from the bottom-left, as the UI canvas counts them, and back for injected
// events. Window units and pixels differ on high-density screens.
class ScreenMapping {
public:
    void setSize(Vec2 windowSize, Vec2 pixelSize);
    // The window was resized (window units); the pixel density stays.
    void resizeWindow(Vec2 windowSize);
    Vec2 pixelSize() const { return pixelSize_; }

    Vec2 fromWindow(Vec2 windowPosition) const;
    Vec2 fromNormalised(Vec2 normalised) const;
    Vec2 toWindow(Vec2 pixel) const;
    Vec2 toNormalised(Vec2 pixel) const;

private:
    Vec2 windowSize_{1280.0f, 720.0f};
    Vec2 pixelSize_{1280.0f, 720.0f};
};

} // namespace hb
