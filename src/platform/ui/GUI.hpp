#pragma once

// Immediate-mode drawing for onGui hooks, in screen pixels from the top-left corner:
//
//   void onGui() override {
//       ui::GUI::Label({10, 10, 100, 700}, text);          // wraps at the width, cut at the height
//       ui::GUI::Box({x, y, 180, 20}, "FPS: 39.50");       // a dark box with the text centred at its top
//   }
//
// What is drawn this way shows over every canvas in the frame it was called in; onGui may run several
// times a frame and each call draws. The text style (colour, size) is the current one when called.

#include "platform/core/Color.hpp"
#include "platform/ui/Rect.hpp"

#include <string_view>

namespace hb::ui {

class GUI {
public:
    static void Label(const Rect& screenRect, std::string_view text);
    static void Box(const Rect& screenRect, std::string_view text = {});

    // Style of the next calls; kept until changed.
    static Color color();
    static void setColor(Color color);
    static float fontSize(); // pixels
    static void setFontSize(float pixels);
};

} // namespace hb::ui
