#pragma once

#include "platform/core/EnumNames.hpp"

namespace hb::ui {

// Where text sits in its rectangle: vertical place, then horizontal.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
HB_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)

// 0 left, 0.5 centre, 1 right; 0 bottom, 0.5 middle, 1 top.
float horizontalFraction(TextAnchor anchor);
float verticalFraction(TextAnchor anchor);

} // namespace hb::ui
