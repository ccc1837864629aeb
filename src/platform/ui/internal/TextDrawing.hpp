#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/TextAnchor.hpp"

#include <string_view>

namespace hb::ui {

class UiMesh;

struct TextStyle {
    float size = 14.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool cutAtBottom = true; // lines that do not fit the rectangle's height are left out
    float lineSpacing = 1.0f;
    Color color = Color::white();
};

// Lays text out in a rectangle of some local space (y up) and adds its glyphs to a mesh. localToWorld
// maps that space to screen pixels; pixelsPerUnit says how many pixels one local unit covers, so the
// glyphs are rendered at the size they show at.
class TextDrawing {
public:
    static void append(UiMesh& mesh, std::string_view text, const TextStyle& style, const Rect& rect,
                       const Mat4& localToWorld, float pixelsPerUnit);
};

} // namespace hb::ui
