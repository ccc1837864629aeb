#pragma once

// The size of the screen (the window's drawable area) in pixels, as the UI lays out against it.
// The UI system sets it every frame from the window; tests and headless runs set it themselves.
//   float aspect = ui::Screen::width() / ui::Screen::height();

#include "platform/core/Math.hpp"

namespace hb::ui {

class Screen {
public:
    static Vec2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    // Sizes below one pixel are taken as one pixel.
    static void setSize(Vec2 pixels);
};

} // namespace hb::ui
