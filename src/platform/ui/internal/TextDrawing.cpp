/*
 * Places text in a rectangle and emits one textured quad per visible glyph. The text is decoded to
 * code points, broken into lines by TextLayout, cut to the height if asked, and then walked with a
 * pen along each baseline. Layout happens in local units; only the finished corners go through
 * localToWorld.
 */
#include "platform/ui/internal/TextDrawing.hpp"

#include "platform/ui/Font.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/internal/TextLayout.hpp"
#include "platform/ui/internal/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace hb::ui {

void TextDrawing::append(UiMesh& mesh, std::string_view text, const TextStyle& style, const Rect& rect,
                         const Mat4& localToWorld, float pixelsPerUnit) {
    if (text.empty() || style.size <= 0 || style.color.a <= 0) {
        return;
    }
    const Font& font = Font::bundled(style.bold);
    if (!font.valid()) {
        return;
    }
    const std::vector<char32_t> codePoints = decodeUtf8(text);
    // A limit of 0 means no wrapping to TextLayout, so a wrapped rectangle of zero or negative
    // width uses 1 instead.
    std::vector<TextLine> lines =
        TextLayout::lines(font, codePoints, style.size, style.wrap ? std::max(rect.width, 1.0f) : 0.0f);
    const float lineHeight = font.lineHeight() * style.size * style.lineSpacing;
    if (style.cutAtBottom && lineHeight > 0) {
        // The 0.01 absorbs rounding: height 59.9 with lines of 20 gives 2.995 + 0.01, so three
        // lines fit. At least one line is kept.
        const auto fit =
            static_cast<std::size_t>(std::max(1.0f, std::floor(rect.height / lineHeight + 0.01f)));
        if (lines.size() > fit) {
            lines.resize(fit);
        }
    }

    const float total = lineHeight * static_cast<float>(lines.size());
    // With y 0, height 100 and 40 units of text, fractions 1, 0.5 and 0 put the top at 100, 70 and
    // 40.
    const float top = rect.y + total + (rect.height - total) * verticalFraction(style.alignment);
    const FontAtlas& atlas = font.atlas(static_cast<int>(std::lround(style.size * pixelsPerUnit)));
    // Uses the atlas's own size, since the request was rounded: size 14.4 on a 14-pixel atlas
    // scales by about 1.03, which keeps the text at its asked size.
    const float unitsPerPixel = style.size / static_cast<float>(atlas.pixelsPerEm());
    auto toWorld = [&](Vec2 p) {
        const Vec4 w = localToWorld * Vec4(p, 0.0f, 1.0f);
        return Vec2(w.x, w.y);
    };

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        float pen = rect.x + (rect.width - line.width) * horizontalFraction(style.alignment);
        const float baseline = top - font.ascent() * style.size - lineHeight * static_cast<float>(n);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = font.drawable(codePoints[i]);
            // A glyph with an empty box adds no quad, but the pen below still advances.
            if (const FontAtlas::Glyph* g = atlas.find(c); g != nullptr && g->max.x > g->min.x) {
                const Vec2 low = Vec2(pen, baseline) + g->min * unitsPerPixel;
                const Vec2 high = Vec2(pen, baseline) + g->max * unitsPerPixel;
                mesh.addQuad(
                    &atlas.texture(),
                    {toWorld(low), toWorld({low.x, high.y}), toWorld(high), toWorld({high.x, low.y})},
                    {g->uvMin, Vec2(g->uvMin.x, g->uvMax.y), g->uvMax, Vec2(g->uvMax.x, g->uvMin.y)},
                    style.color);
            }
            // The line's last code point has no kerning partner, as in TextLayout::width, so the
            // pen's travel matches the width used for alignment.
            pen += font.advance(codePoints[i], i + 1 < line.end ? codePoints[i + 1] : 0) * style.size;
        }
    }
}

} // namespace hb::ui
