#pragma once

// A text on a canvas in the game's bundled font (DejaVu Sans, regular or bold). Lines break at "\n"
// and, with wrap on, between words that do not fit the rectangle's width; what does not fit the
// rectangle's height is cut off unless verticalOverflow is set. fontSize is the em size in canvas units.
// Unlike pictures, texts take no pointer events unless raycastTarget is set, so a hint over the HUD
// does not block the touch controls below it.
//
//   auto& label = object.addComponent<ui::Text>();
//   label.text = "PAUSE";
//   label.fontSize = 48;
//   label.alignment = ui::TextAnchor::MiddleCenter;
//   label.color = Color::yellow();
//   float w = label.preferredWidth();    // width of the widest line, canvas units

#include "platform/core/EnumNames.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextAnchor.hpp"

#include <string>

namespace hb::ui {

class Text : public Graphic {
    HB_BEHAVIOUR(Text, Graphic)

public:
    std::string text;
    float fontSize = 14.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool verticalOverflow = false; // lines below the rectangle still show
    float lineSpacing = 1.0f;      // times the font's line height
    // Above 0: a text too long for its rectangle shrinks, down to this size at most, until it fits.
    float minFontSize = 0.0f;

    Text() { raycastTarget = false; }

    // Without wrapping: the widest line, and all lines' height, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // The size the text is drawn at: fontSize, or smaller where minFontSize lets it shrink to fit.
    float drawnFontSize() const;

    void populate(UiMesh& mesh) const override;

private:
    bool fits(float size, Vec2 box) const;

    // The last fitting, kept while the text and its box stay the same.
    mutable std::string fittedText_;
    mutable Vec2 fittedBox_{-1.0f};
    mutable float fittedFor_ = 0;
    mutable float fittedSize_ = 0;
};

} // namespace hb::ui
