/*
 * Static helpers without state of their own. The world-space ones build on two opposite corners of
 * a rectangle, the relative ones on the product of local scales up to an ancestor, and the name
 * search walks down the children.
 */
#include "ui/TransformExtensions.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

Vec2 TransformExtensions::GetSizeDelta(const ui::RectTransform& rectTransform) {
    return GetMax(rectTransform) - GetMin(rectTransform);
}

bool TransformExtensions::FitHeightToParent(ui::RectTransform& panel) {
    const ui::RectTransform* parent = panel.parentRectTransform();
    const float panelHeight = GetSizeDelta(panel).y;
    if (parent == nullptr || panelHeight == 0.0f) {
        return false;
    }
    // The factor multiplies the scale the panel already has, since the measured height includes
    // it: a panel 400 high at scale 2 under a parent 600 high gets scale 3.
    panel.transform().setLocalScale(panel.transform().localScale() * (GetSizeDelta(*parent).y / panelHeight));
    return true;
}

Vec2 TransformExtensions::GetMin(const ui::RectTransform& rectTransform) {
    return Vec2(rectTransform.worldCorners()[0]);
}

Vec2 TransformExtensions::GetMax(const ui::RectTransform& rectTransform) {
    return Vec2(rectTransform.worldCorners()[2]);
}

Vec3 TransformExtensions::GetScale(const Transform& transform, const Transform* relativeTo) {
    Vec3 scale(1.0f);
    for (const Transform* t = &transform; t != nullptr && t != relativeTo; t = t->parent()) {
        scale *= t->localScale();
    }
    return scale;
}

Vec2 TransformExtensions::GetScaledSize(const ui::RectTransform& rectTransform, const Transform* relativeTo) {
    return rectTransform.rect().size() * Vec2(GetScale(rectTransform.transform(), relativeTo));
}

ui::Rect TransformExtensions::GetScaledRect(const ui::RectTransform& rectTransform,
                                            const Transform* relativeTo) {
    const Vec2 scale(GetScale(rectTransform.transform(), relativeTo));
    const Vec2 min = rectTransform.offsetMin();
    const Vec2 max = rectTransform.offsetMax();
    const Vec2 centre = (min + max) * 0.5f;
    // Offsets (0, 0) and (100, 50) at scale 0.5 give centre (50, 25), position (25, 12.5) and size
    // (50, 25).
    const Vec2 position = centre + (min - centre) * scale;
    const Vec2 size = (max - min) * scale;
    return {position.x, position.y, size.x, size.y};
}

Transform* TransformExtensions::FindRecursively(const Transform& transform, std::string_view name) {
    for (Transform* child : transform.children()) {
        if (child->gameObject().name() == name) {
            return child;
        }
    }
    // Reached once no direct child matches, so a direct child wins over deeper ones of the same
    // name, but a deep match under an earlier child wins over a shallower one under a later child.
    for (Transform* child : transform.children()) {
        if (child->childCount() > 0) {
            if (Transform* found = FindRecursively(*child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace hb
