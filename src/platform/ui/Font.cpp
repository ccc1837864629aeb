/*
 * Parses a TrueType file and measures text per em, remembering each result. The constructor sets
 * info_ only when parsing succeeded, and metrics() and advance() test it before they touch the
 * font. metrics() resolves a code point to a glyph for both drawable() and advance(), and atlas()
 * makes one set of baked glyphs per size step. Const methods fill these caches without a lock, so
 * a font must not be used from several threads at once.
 */
#include "platform/ui/Font.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace hb::ui {

// stb_truetype keeps a pointer into the file's bytes, so data_ must stay unchanged for as long as
// this is used.
struct Font::Info {
    stbtt_fontinfo font;
};

namespace {
std::filesystem::path& fontFolder() {
    static std::filesystem::path folder = "assets/fonts";
    return folder;
}

std::vector<unsigned char> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

Font::Font(const std::filesystem::path& file)
    : data_(readFile(file)) {
    // Covers a missing file and an empty one alike.
    if (data_.empty()) {
        Log::error("Font '" + file.string() + "' cannot be read; its texts stay empty");
        return;
    }
    auto info = std::make_unique<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info->font, data_.data(), offset) == 0) {
        Log::error("Font '" + file.string() + "' is no TrueType font; its texts stay empty");
        return;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &lineGap);
    // Mapping one em to one pixel gives the factor from font units to ems: at 2048 units per em,
    // an advance of 1024 becomes 0.5.
    emScale_ = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(lineGap) * emScale_;
    info_ = std::move(info);
}

Font::~Font() = default;

const Font& Font::bundled(bool bold) {
    // Keyed by the full path, so after setFolder() the next call loads from the new folder while
    // references handed out earlier stay valid.
    static std::map<std::filesystem::path, std::unique_ptr<Font>> loaded;
    const std::filesystem::path file = fontFolder() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    auto& slot = loaded[file];
    if (!slot) {
        slot = std::make_unique<Font>(file);
    }
    return *slot;
}

void Font::setFolder(const std::filesystem::path& folder) {
    fontFolder() = folder;
}

const Font::Metrics& Font::metrics(char32_t codePoint) const {
    if (const auto found = metrics_.find(codePoint); found != metrics_.end()) {
        return found->second;
    }
    Metrics m{codePoint, 0, 0.0f};
    if (info_) {
        // A code point the atlas does not cover counts as lacking even if the font has it, so that
        // the width measured is that of the '?' drawn.
        int glyph = FontAtlas::covers(codePoint)
                        ? stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codePoint))
                        : 0;
        if (glyph == 0) {
            m.drawable = U'?';
            glyph = stbtt_FindGlyphIndex(&info_->font, '?');
        }
        int advanceWidth = 0;
        int leftBearing = 0;
        stbtt_GetGlyphHMetrics(&info_->font, glyph, &advanceWidth, &leftBearing);
        m.glyph = glyph;
        m.advance = static_cast<float>(advanceWidth) * emScale_;
    }
    return metrics_.emplace(codePoint, m).first->second;
}

char32_t Font::drawable(char32_t codePoint) const {
    return metrics(codePoint).drawable;
}

float Font::advance(char32_t codePoint, char32_t next) const {
    // This reference survives the insertion metrics(next) may make below, because unordered_map
    // does not move its elements when it grows.
    const Metrics& m = metrics(codePoint);
    if (next == 0 || !info_) {
        return m.advance;
    }
    const int nextGlyph = metrics(next).glyph;
    // The left glyph fills the high 32 bits and the right one the low, since kerning depends on
    // the order: 5 then 7 differs from 7 then 5.
    const std::uint64_t pair =
        (static_cast<std::uint64_t>(m.glyph) << 32) | static_cast<std::uint32_t>(nextGlyph);
    auto found = kerning_.find(pair);
    if (found == kerning_.end()) {
        const float kern =
            static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, m.glyph, nextGlyph)) * emScale_;
        found = kerning_.emplace(pair, kern).first;
    }
    return m.advance + found->second;
}

const FontAtlas& Font::atlas(int pixelsPerEm) const {
    // Large sizes share atlases in steps (glyphs are scaled to the size asked for), which bounds how
    // many atlases a run makes; above the largest the glyphs are scaled up.
    int size = std::clamp(pixelsPerEm, 4, 96);
    // Integer division rounds down, so 63 becomes 60 and 31 becomes 30, while 4 to 24 stay exact.
    // That leaves at most 45 atlases per font.
    if (size > 48) {
        size = size / 4 * 4;
    } else if (size > 24) {
        size = size / 2 * 2;
    }
    auto& slot = atlases_[size];
    if (!slot) {
        slot = std::make_unique<FontAtlas>(*this, size);
    }
    return *slot;
}

} // namespace hb::ui
