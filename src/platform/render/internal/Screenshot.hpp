#pragma once

#include "platform/render/Image.hpp"

#include <string>

namespace hb {

class Window;

// Reads back the frame last drawn into a window (before Window::present()).
class Screenshot {
public:
    // Top row first, fully opaque.
    static Image capture(const Window& window);
    // As a PNG file; false, with the error logged, when it cannot be written.
    static bool write(const Window& window, const std::string& path);
};

} // namespace hb
