#pragma once

// A TrueType font read with stb_truetype, with its atlases of baked glyphs per pixel size.
// Metrics are per em: multiply by the font size. The game's two faces come from bundled():
//   const ui::Font& font = ui::Font::bundled(false);
//   float width = ui::TextLayout::width(font, ui::decodeUtf8("Garage"), 24.0f);

#include "platform/ui/FontAtlas.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hb::ui {

class Font {
public:
    // A file that cannot be read or parsed is logged as an error and gives a font without glyphs
    // (zero advances, nothing drawn).
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans (bold or regular) from the fonts folder, loaded once.
    static const Font& bundled(bool bold);
    // Where bundled() looks ("assets/fonts" unless set; the UI system sets it from its asset folder).
    static void setFolder(const std::filesystem::path& folder);

    bool valid() const { return info_ != nullptr; }
    float ascent() const { return ascent_; }   // above the baseline, per em
    float descent() const { return descent_; } // below the baseline, negative, per em
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    // Pen movement of a code point, with the kerning towards the next one (0: none), per em.
    float advance(char32_t codePoint, char32_t next = 0) const;
    // The code point drawn for this one: itself, or '?' when the font lacks it.
    char32_t drawable(char32_t codePoint) const;

    // Glyphs rendered at about this many pixels per em (4..96; sizes above 24 in steps), made on first
    // use. Its pixelsPerEm() tells the size it was made for.
    const FontAtlas& atlas(int pixelsPerEm) const;

    // Opaque to users: the parsed font for the atlas baker.
    const void* info() const { return info_.get(); }
    // The font file as read.
    const std::vector<unsigned char>& data() const { return data_; }

private:
    struct Info;
    // What one code point draws as, learned on first use: text is measured every frame.
    struct Metrics {
        char32_t drawable;
        int glyph;
        float advance; // per em
    };
    const Metrics& metrics(char32_t codePoint) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
    float emScale_ = 0; // font units to ems
    float ascent_ = 0;
    float descent_ = 0;
    float lineGap_ = 0;
    mutable std::map<int, std::unique_ptr<FontAtlas>> atlases_;
    mutable std::unordered_map<char32_t, Metrics> metrics_;
    mutable std::unordered_map<std::uint64_t, float> kerning_; // per em, by glyph pair
};

} // namespace hb::ui
