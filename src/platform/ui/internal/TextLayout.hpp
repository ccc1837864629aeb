#pragma once

#include "platform/ui/Font.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace hb::ui {

// One line of laid-out text: code points [begin, end) (trailing spaces left out) and its width.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// Breaks text into lines at "\n" and, when maxWidth > 0, between words (inside a word only when the
// word alone is wider than maxWidth). Sizes are font size × ems, in the caller's units.
class TextLayout {
public:
    static std::vector<TextLine> lines(const Font& font, std::span<const char32_t> text, float size,
                                       float maxWidth);
    // Width of a run of code points on one line, kerning included.
    static float width(const Font& font, std::span<const char32_t> text, float size);
};

} // namespace hb::ui
