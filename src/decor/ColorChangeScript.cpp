/*
 * Shifts the text's three colour channels equally per physics step and reverses at the limits of
 * red; without a TextMesh it does nothing.
 */
#include "decor/ColorChangeScript.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ColorChangeScript) {}

void ColorChangeScript::start() {
    textMesh_ = getComponent<TextMesh>();
    if (textMesh_) {
        startColor_ = textMesh_->color;
    }
}

void ColorChangeScript::fixedUpdate() {
    TextMesh* text = textMesh_.get();
    if (text == nullptr) {
        return;
    }
    const float step = toDown_ ? -changeValue : changeValue;
    const Color& c = text->color;
    // Alpha is forced to 1, whatever the text started with.
    text->color = Color{c.r + step, c.g + step, c.b + step, 1.0f};
    // With red starting at 1 and a range of 0.5, it dims until red is below 0.5, then brightens
    // until red reaches 1.
    if (toDown_ && (text->color.r < startColor_.r - range || text->color.r <= 0.0f)) {
        toDown_ = false;
    } else if (!toDown_ && (text->color.r > startColor_.r + range || text->color.r >= 1.0f)) {
        toDown_ = true;
    }
}

} // namespace hb
