/*
 * Stores one baked glyph set per source fingerprint and pixel size as a binary file, and loads it
 * back. write dumps a header, the glyph array and the coverage bytes straight from memory; read
 * takes them in the same order and checks each stage before it relies on it. Both do nothing when
 * the cache folder is empty. Header and BakedGlyphs::Glyph are the file format, so a change to
 * either layout needs a new magic, or old files would be misread.
 */
#include "platform/ui/internal/FontAtlasCache.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/CacheFile.hpp"
#include "platform/render/Fingerprint.hpp"
#include "platform/render/ImageCache.hpp"

#include <array>
#include <cmath>
#include <fstream>
#include <string>

namespace hb::ui::fontAtlasCache {
namespace {

// A file holds the magic, the source's fingerprint, the size, the glyph count and the square's side
// (little-endian as the machine), then the glyph boxes and the coverage rows.
constexpr std::array<char, 8> kMagic{'H', 'B', 'G', 'L', 'Y', 'P', 'H', '1'};
// Bounds what a bad header can make read allocate: at most 4096 × 4096 bytes, 16 MiB, of coverage.
constexpr int kMaxSide = 4096;

// Two 8-byte members and four 4-byte ones make 32 bytes with no padding, so each byte written has
// a defined value.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t source;
    std::int32_t pixelsPerEm;
    std::int32_t glyphCount;
    std::int32_t side;
    std::int32_t unused;
};

std::filesystem::path fileOf(std::uint64_t source, int pixelsPerEm) {
    return ImageCache::folder() /
           ("glyphs-" + fingerprintText(source) + "-" + std::to_string(pixelsPerEm) + "px.bin");
}

// A box may be empty (low equals high) and may end exactly at side, since the high edge lies one
// past the last pixel. The finite check keeps NaN and infinity out of the later position
// arithmetic.
bool fits(const BakedGlyphs::Glyph& g, int side) {
    const auto inside = [side](std::uint16_t low, std::uint16_t high) { return low <= high && high <= side; };
    return inside(g.x0, g.x1) && inside(g.y0, g.y1) && std::isfinite(g.xoff) && std::isfinite(g.yoff) &&
           std::isfinite(g.xoff2) && std::isfinite(g.yoff2);
}

} // namespace

std::optional<BakedGlyphs> read(std::uint64_t source, int pixelsPerEm, std::size_t glyphCount) {
    if (ImageCache::folder().empty()) {
        return std::nullopt;
    }
    const std::filesystem::path file = fileOf(source, pixelsPerEm);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt; // not made yet
    }
    const auto damaged = [&file] {
        Log::warning("Cached glyphs " + file.string() + " are damaged; making them again");
        return std::nullopt;
    };
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The glyph count and side are checked before they size the buffers below.
    if (!in || header.magic != kMagic || header.source != source || header.pixelsPerEm != pixelsPerEm ||
        header.glyphCount != static_cast<std::int32_t>(glyphCount) || header.side <= 0 ||
        header.side > kMaxSide) {
        return damaged();
    }
    BakedGlyphs baked;
    baked.side = header.side;
    baked.glyphs.resize(glyphCount);
    baked.coverage.resize(static_cast<std::size_t>(baked.side) * static_cast<std::size_t>(baked.side));
    const auto glyphBytes = static_cast<std::streamsize>(glyphCount * sizeof(BakedGlyphs::Glyph));
    const auto coverageBytes = static_cast<std::streamsize>(baked.coverage.size());
    in.read(reinterpret_cast<char*>(baked.glyphs.data()), glyphBytes);
    in.read(reinterpret_cast<char*>(baked.coverage.data()), coverageBytes);
    // A short file fails the reads, and a file with bytes left over fails the peek, so only an
    // exact length passes.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        return damaged();
    }
    for (const BakedGlyphs::Glyph& glyph : baked.glyphs) {
        if (!fits(glyph, baked.side)) {
            return damaged();
        }
    }
    return baked;
}

void write(std::uint64_t source, int pixelsPerEm, const BakedGlyphs& baked) {
    if (ImageCache::folder().empty()) {
        return;
    }
    // read expects side × side coverage bytes, so baked.coverage must have exactly that size:
    // 65,536 for a side of 256. Any other size makes the file read as damaged.
    writeCacheFile(fileOf(source, pixelsPerEm), "glyphs", [&](std::ostream& out) {
        const Header header{kMagic,     source, pixelsPerEm, static_cast<std::int32_t>(baked.glyphs.size()),
                            baked.side, 0};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(baked.glyphs.data()),
                  static_cast<std::streamsize>(baked.glyphs.size() * sizeof(BakedGlyphs::Glyph)));
        out.write(reinterpret_cast<const char*>(baked.coverage.data()),
                  static_cast<std::streamsize>(baked.coverage.size()));
    });
}

} // namespace hb::ui::fontAtlasCache
