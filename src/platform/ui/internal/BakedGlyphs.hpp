#pragma once

#include <cstdint>
#include <vector>

namespace hb::ui {

// A font size's glyphs packed into a square of coverage (one byte a pixel, rows from the top): what a
// font atlas is made from.
struct BakedGlyphs {
    struct Glyph {
        std::uint16_t x0, y0, x1, y1;   // box in the square, pixels
        float xoff, yoff, xoff2, yoff2; // box relative to the pen on the baseline, pixels, y down
    };
    int side = 0;
    std::vector<Glyph> glyphs; // in the order of the atlas's code points
    std::vector<std::uint8_t> coverage;
};

} // namespace hb::ui
