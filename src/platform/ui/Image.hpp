#pragma once

// A picture on a canvas: a sprite (or plain colour) stretched over the rectangle, sliced (the sprite's
// border keeps its size, for panels and buttons of any size), or filled part way (progress bars).
//
//   auto& bar = object.addComponent<ui::Image>();
//   bar.sprite = ui::Sprite{{"ui/bar.png"}};
//   bar.imageType = ui::Image::Type::Filled;
//   bar.fillMethod = ui::Image::FillMethod::Horizontal;
//   bar.fillAmount = 0.25f;          // the left quarter shows
//
// A sprite whose file is missing is logged once and drawn as a plain rectangle.

#include "platform/core/EnumNames.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace hb::ui {

class Image : public Graphic {
    HB_BEHAVIOUR(Image, Graphic)

public:
    enum class Type { Simple, Sliced, Filled };
    HB_MEMBER_ENUM_NAMES(Type, Simple, Sliced, Filled)
    // Horizontal fills from the left (origin 0) or right (1); Vertical from the bottom (0) or top (1);
    // Radial360 sweeps around the centre from the top (origin 0), right (1), bottom (2) or left (3).
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    HB_MEMBER_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

    Sprite sprite;
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f; // 0..1, used by Filled
    // Canvas units per sprite pixel of a sliced border.
    float borderScale = 1.0f;

    void populate(UiMesh& mesh) const override;
};

} // namespace hb::ui
