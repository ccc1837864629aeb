#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/RectTransform.hpp"

#include <string_view>

namespace hb {

// Measures UI rectangles in world space and relative to an ancestor, and finds objects by name below
// a transform.
class TransformExtensions {
public:
    // Top-right world corner minus bottom-left.
    static Vec2 GetSizeDelta(const ui::RectTransform& rectTransform);
    static Vec2 GetMin(const ui::RectTransform& rectTransform); // bottom-left world corner
    static Vec2 GetMax(const ui::RectTransform& rectTransform); // top-right world corner
    // The local scales of transform and its ancestors multiplied, stopping before relativeTo (at the
    // root when relativeTo is not an ancestor or is null).
    static Vec3 GetScale(const Transform& transform, const Transform* relativeTo);
    static Vec2 GetScaledSize(const ui::RectTransform& rectTransform, const Transform* relativeTo);
    // The rectangle between the offsets, scaled about its centre.
    static ui::Rect GetScaledRect(const ui::RectTransform& rectTransform, const Transform* relativeTo);
    // Scales the panel (all three axes alike) so that its world height is its parent's; false, and
    // nothing changed, without a parent rectangle or with a panel of no height.
    static bool FitHeightToParent(ui::RectTransform& panel);
    // Breadth first among each level's children, then depth first child by child; null when none.
    static Transform* FindRecursively(const Transform& transform, std::string_view name);
};

} // namespace hb
