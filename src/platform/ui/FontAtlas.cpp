/*
 * Turns a font at one pixel size into a texture and a table of glyph boxes. The constructor builds
 * a fixed list of code points, asks the cache for a finished bake and otherwise packs the glyphs
 * with stb_truetype and hands the result to the cache. It then expands the coverage into a white
 * image and converts each packed box to y-up pen offsets and texture coordinates. Glyph i belongs
 * to code point i from the list through to the table, so the order must not change in between.
 */
#include "platform/ui/FontAtlas.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Fingerprint.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/internal/FontAtlasCache.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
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
// First and count, not first and last: {32, 95} is 32 to 126 and {160, 96} is 160 to 255, which
// leaves out the control codes 127 to 159.
constexpr std::array<Range, 2> kRanges = {{{32, 95}, {160, 96}}};

std::vector<int> atlasCodePoints() {
    std::vector<int> codePoints;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i) {
            codePoints.push_back(r.first + i);
        }
    }
    codePoints.insert(codePoints.end(), kExtraCodePoints.begin(), kExtraCodePoints.end());
    return codePoints;
}

// What an atlas is made from: the font file and the code points.
std::uint64_t sourceOf(const Font& font, const std::vector<int>& codePoints) {
    // The fingerprint of the font bytes goes into that of the code points, so one number stands
    // for both. The pixel size is not part of it and is passed to the cache separately.
    return fingerprint(codePoints.data(), codePoints.size() * sizeof(int),
                       fingerprint(font.data().data(), font.data().size()));
}

// The glyphs packed into the smallest square side (a power of two) that holds them all.
BakedGlyphs bake(const stbtt_fontinfo& info, int pixelsPerEm, std::vector<int> codePoints) {
    int side = 128;
    // First guess of 100 em squares of area for the 203 glyphs: 32 px needs 102400 pixels, so 128
    // and 256 are too small and 512 is tried first.
    while (side * side < pixelsPerEm * pixelsPerEm * 100) {
        side *= 2;
    }
    std::vector<stbtt_packedchar> packed(codePoints.size());
    BakedGlyphs baked;
    for (;; side *= 2) {
        // Resized and zeroed on each attempt, so nothing drawn by a smaller failed attempt stays
        // in the picture.
        baked.coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context context;
        // Stride 0 means tightly packed rows. The padding of 1 keeps a pixel between glyphs, so
        // filtering at an edge does not pick up a neighbour.
        if (stbtt_PackBegin(&context, baked.coverage.data(), side, side, 0, 1, nullptr) == 0) {
            break;
        }
        stbtt_pack_range range{};
        // The macro makes stb scale by the em square; a plain positive size would be taken as the
        // height from ascender to descender.
        range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelsPerEm));
        range.array_of_unicode_codepoints = codePoints.data();
        range.num_chars = static_cast<int>(codePoints.size());
        range.chardata_for_range = packed.data();
        const int done = stbtt_PackFontRanges(&context, static_cast<const unsigned char*>(info.data),
                                              stbtt_GetFontOffsetForIndex(info.data, 0), &range, 1);
        stbtt_PackEnd(&context);
        // A zero result means another try at twice the side, until kMaxSide ends the loop with
        // whatever was packed.
        if (done != 0 || side >= kMaxSide) {
            if (done == 0) {
                Log::error("Font atlas of " + std::to_string(pixelsPerEm) + " px: not every glyph fits");
            }
            break;
        }
    }
    baked.side = side;
    for (const stbtt_packedchar& p : packed) {
        baked.glyphs.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2});
    }
    return baked;
}

} // namespace

FontAtlas::FontAtlas(const Font& font, int pixelsPerEm)
    : pixelsPerEm_(pixelsPerEm) {
    const auto* info = static_cast<const stbtt_fontinfo*>(font.info());
    // Without font data the atlas still gets a one pixel transparent texture, because texture()
    // dereferences the pointer. The table stays empty, so find() returns null.
    if (info == nullptr) {
        texture_ = std::make_unique<TextureSource>(hb::Image(1, 1, {255, 255, 255, 0}));
        return;
    }
    const std::vector<int> codePoints = atlasCodePoints();
    const std::uint64_t source = sourceOf(font, codePoints);
    std::optional<BakedGlyphs> baked = fontAtlasCache::read(source, pixelsPerEm, codePoints.size());
    if (!baked) {
        baked = bake(*info, pixelsPerEm, codePoints);
        fontAtlasCache::write(source, pixelsPerEm, *baked);
    }

    // White everywhere, the coverage as alpha, written straight into the pixels.
    hb::Image image(baked->side, baked->side, {255, 255, 255, 0});
    std::uint8_t* pixels = image.data();
    for (std::size_t i = 0; i < baked->coverage.size(); ++i) {
        // The image starts white with zero alpha, so only the fourth byte of each pixel is
        // written: pixel 5 is byte 23.
        pixels[4 * i + 3] = baked->coverage[i];
    }
    const float s = static_cast<float>(baked->side);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const BakedGlyphs::Glyph& p = baked->glyphs[i];
        Glyph g;
        // stb measures down from the baseline, so the signs flip and top and bottom swap: yoff -20
        // and yoff2 4 become min y -4 and max y 20.
        g.min = {p.xoff, -p.yoff2};
        g.max = {p.xoff2, -p.yoff};
        // Rows count down but v counts up: rows 0 to 128 of a 512 side become v 0.75 to 1.
        g.uvMin = {static_cast<float>(p.x0) / s, 1.0f - static_cast<float>(p.y1) / s};
        g.uvMax = {static_cast<float>(p.x1) / s, 1.0f - static_cast<float>(p.y0) / s};
        glyphs_.emplace(static_cast<char32_t>(codePoints[i]), g);
    }
    texture_ = std::make_unique<TextureSource>(std::move(image));
}

// Answers from the same two tables that atlasCodePoints() reads, so it needs no atlas and knows
// nothing of a particular font.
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
