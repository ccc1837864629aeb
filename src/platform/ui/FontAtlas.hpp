#pragma once

#include "platform/core/Math.hpp"
#include "platform/ui/TextureSource.hpp"

#include <memory>
#include <unordered_map>

namespace hb::ui {

class Font;

// The glyphs of a font rendered at one size into a picture (white, coverage in alpha): Latin-1 and a
// few typographic signs.
class FontAtlas {
public:
    struct Glyph {
        Vec2 min{0.0f}; // box relative to the pen on the baseline, pixels, y up
        Vec2 max{0.0f};
        Vec2 uvMin{0.0f}; // texture coordinates, v up
        Vec2 uvMax{0.0f};
    };

    FontAtlas(const Font& font, int pixelsPerEm);

    int pixelsPerEm() const { return pixelsPerEm_; }
    const TextureSource& texture() const { return *texture_; }
    // Null for a code point the atlas does not hold.
    const Glyph* find(char32_t codePoint) const;
    // Whether atlases hold this code point (when the font has it).
    static bool covers(char32_t codePoint);

private:
    int pixelsPerEm_;
    std::unique_ptr<TextureSource> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace hb::ui
