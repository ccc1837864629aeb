/*
 * Measures a text and hands it to TextDrawing in the style its fields describe. populate first
 * asks drawnFontSize for the size, which may try several smaller ones through fits. Measuring and
 * fitting both lay the text out with TextLayout, in the bundled font that matches bold.
 */
#include "platform/ui/Text.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/internal/TextDrawing.hpp"
#include "platform/ui/internal/TextLayout.hpp"
#include "platform/ui/internal/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Text) {
    type.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .range(1, 400)
        .field("bold", &Text::bold)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("lineSpacing", &Text::lineSpacing)
        .field("minFontSize", &Text::minFontSize)
        .range(0, 400);
}

float Text::preferredWidth() const {
    const Font& font = Font::bundled(bold);
    float widest = 0;
    // The width 0 asks for lines without wrapping, so only the text's own line breaks count.
    for (const TextLine& line : TextLayout::lines(font, decodeUtf8(text), fontSize, 0.0f)) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float Text::preferredHeight() const {
    const Font& font = Font::bundled(bold);
    const auto count = static_cast<float>(TextLayout::lines(font, decodeUtf8(text), fontSize, 0.0f).size());
    return count * font.lineHeight() * fontSize * lineSpacing;
}

bool Text::fits(float size, Vec2 box) const {
    const Font& font = Font::bundled(bold);
    const std::vector<TextLine> laid = TextLayout::lines(font, decodeUtf8(text), size, wrap ? box.x : 0.0f);
    // Line height is a multiple of the font size, so a smaller size lowers the total even when the
    // number of lines stays the same.
    const float height = static_cast<float>(laid.size()) * font.lineHeight() * size * lineSpacing;
    // The width needs its own test: with wrap off, a line can be wider than the box.
    const bool narrowEnough =
        std::all_of(laid.begin(), laid.end(), [&](const TextLine& line) { return line.width <= box.x; });
    return narrowEnough && height <= box.y;
}

float Text::drawnFontSize() const {
    // Shrinking needs a minimum above 0 and below fontSize; otherwise the size is fixed and no
    // layout is tried.
    if (minFontSize <= 0.0f || minFontSize >= fontSize || text.empty()) {
        return fontSize;
    }
    const Vec2 box = rectTransform().rect().size();
    if (box == fittedBox_ && fittedFor_ == fontSize && text == fittedText_) {
        return fittedSize_;
    }
    constexpr float shrinkStep = 0.92f;
    float size = fontSize;
    while (size > minFontSize && !fits(size, box)) {
        // Each step takes 8% off but stops at the minimum: from 20 with a minimum of 18 it tries
        // 20, then 18.4, then settles on 18. The minimum itself is not tested, so the text may
        // still overflow there.
        size = std::max(size * shrinkStep, minFontSize);
    }
    fittedText_ = text;
    fittedBox_ = box;
    fittedFor_ = fontSize;
    fittedSize_ = size;
    return size;
}

void Text::populate(UiMesh& mesh) const {
    const RectTransform& rect = rectTransform();
    // Comes before the matrix and the scale are read from the transform below.
    rect.syncTransform();
    TextStyle style;
    style.size = drawnFontSize();
    style.bold = bold;
    style.alignment = alignment;
    style.wrap = wrap;
    style.cutAtBottom = !verticalOverflow;
    style.lineSpacing = lineSpacing;
    style.color = drawColor();
    // A mirrored object has a negative scale; the density must stay positive.
    const float pixelsPerUnit = std::abs(transform().lossyScale().y);
    TextDrawing::append(mesh, text, style, rect.rect(), transform().localToWorldMatrix(), pixelsPerUnit);
}

} // namespace hb::ui
