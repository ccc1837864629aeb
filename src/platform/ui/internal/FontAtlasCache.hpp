#pragma once

#include "platform/ui/internal/BakedGlyphs.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace hb::ui {

// Baked glyphs kept in the cache folder (hb::ImageCache::folder()) once made, so that later starts read
// them instead of rasterising every glyph again; without a folder nothing is kept. `source` is a
// fingerprint of what the glyphs are made from (the font file, the code points). A file that is damaged
// or was made from another source reads as none (with a warning) and is replaced when the glyphs are
// made again.
namespace fontAtlasCache {

std::optional<BakedGlyphs> read(std::uint64_t source, int pixelsPerEm, std::size_t glyphCount);
void write(std::uint64_t source, int pixelsPerEm, const BakedGlyphs& baked);

} // namespace fontAtlasCache
} // namespace hb::ui
