/*
 * Derives placement fractions from the enum's order: MiddleRight, number 5, gives 1 across and 0.5
 * up.
 */
#include "platform/ui/TextAnchor.hpp"

namespace hb::ui {

float horizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

float verticalFraction(TextAnchor anchor) {
    return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace hb::ui
