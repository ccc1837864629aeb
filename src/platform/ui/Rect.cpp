/*
 * Clips two rectangles; an axis without overlap gets zero extent instead of a negative one.
 */
#include "platform/ui/Rect.hpp"

#include <algorithm>

namespace hb::ui {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(min(), other.min());
    const Vec2 high = glm::max(low, glm::min(max(), other.max()));
    return fromMinMax(low, high);
}

} // namespace hb::ui
