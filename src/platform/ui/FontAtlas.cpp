#include "platform/ui/FontAtlas.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/Font.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <vector>

namespace hb::ui {
namespace {

// Beyond Latin-1: dashes, quotes, ellipsis, bullet, euro, degree-like signs the game's texts use.
constexpr std::array<int, 12> kExtraCodePoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                                  0x2022, 0x2026, 0x20AC, 0x2122, 0x2190, 0x2192};
constexpr int kMaxSide = 4096;

struct Range {
    int first;
    int count;
};
constexpr std::array<Range, 2> kRanges = {{{32, 95}, {160, 96}}};

} // namespace

FontAtlas::FontAtlas(const Font& font, int pixelsPerEm)
    : pixelsPerEm_(pixelsPerEm) {
    const auto* info = static_cast<const stbtt_fontinfo*>(font.info());
    if (info == nullptr) {
        texture_ = std::make_unique<TextureSource>(hb::Image(1, 1, {255, 255, 255, 0}));
        return;
    }
    std::vector<int> codePoints;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i) {
            codePoints.push_back(r.first + i);
        }
    }
    codePoints.insert(codePoints.end(), kExtraCodePoints.begin(), kExtraCodePoints.end());

    // The side grows until every glyph fits.
    int side = 128;
    while (side * side < pixelsPerEm * pixelsPerEm * 100) {
        side *= 2;
    }
    std::vector<stbtt_packedchar> packed(codePoints.size());
    std::vector<unsigned char> coverage;
    for (;; side *= 2) {
        coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context context;
        if (stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr) == 0) {
            break;
        }
        stbtt_pack_range range{};
        range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelsPerEm));
        range.array_of_unicode_codepoints = codePoints.data();
        range.num_chars = static_cast<int>(codePoints.size());
        range.chardata_for_range = packed.data();
        const int done = stbtt_PackFontRanges(&context, static_cast<const unsigned char*>(info->data),
                                              stbtt_GetFontOffsetForIndex(info->data, 0), &range, 1);
        stbtt_PackEnd(&context);
        if (done != 0 || side >= kMaxSide) {
            if (done == 0) {
                Log::error("Font atlas of " + std::to_string(pixelsPerEm) + " px: not every glyph fits");
            }
            break;
        }
    }

    // White everywhere, the coverage as alpha, written straight into the pixels.
    hb::Image image(side, side, {255, 255, 255, 0});
    std::uint8_t* pixels = image.data();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        pixels[4 * i + 3] = coverage[i];
    }
    const float s = static_cast<float>(side);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        g.min = {p.xoff, -p.yoff2};
        g.max = {p.xoff2, -p.yoff};
        g.uvMin = {static_cast<float>(p.x0) / s, 1.0f - static_cast<float>(p.y1) / s};
        g.uvMax = {static_cast<float>(p.x1) / s, 1.0f - static_cast<float>(p.y0) / s};
        glyphs_.emplace(static_cast<char32_t>(codePoints[i]), g);
    }
    texture_ = std::make_unique<TextureSource>(std::move(image));
}

bool FontAtlas::covers(char32_t codePoint) {
    for (const Range& r : kRanges) {
        if (codePoint >= static_cast<char32_t>(r.first) &&
            codePoint < static_cast<char32_t>(r.first + r.count)) {
            return true;
        }
    }
    return std::find(kExtraCodePoints.begin(), kExtraCodePoints.end(), static_cast<int>(codePoint)) !=
           kExtraCodePoints.end();
}

const FontAtlas::Glyph* FontAtlas::find(char32_t codePoint) const {
    const auto found = glyphs_.find(codePoint);
    return found != glyphs_.end() ? &found->second : nullptr;
}

} // namespace hb::ui
