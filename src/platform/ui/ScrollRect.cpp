/*
 * Scrolls a content rectangle behind a view rectangle by changing the content's anchored position.
 * Drags, gliding and positions set from code all go through moveContent, which clamps the offset
 * per axis and returns the part applied. onDrag smooths a velocity out of that part, and once the
 * drag has ended lateUpdate keeps moving the content with it while slowing it down. Measuring is
 * done in the view's own space, and listeners hear only of normalised positions that differ from
 * the last one reported.
 */
#include "platform/ui/ScrollRect.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(ScrollRect) {
    type.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .range(0, 1)
        .field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {
constexpr float kEpsilon = 1e-3f;

// The content's box in the viewport's own space.
Rect contentInView(const RectTransform& view, const RectTransform& content) {
    // All four corners are converted because the content may be rotated or scaled against the
    // view; the result is the axis-aligned box around them.
    const auto corners = content.worldCorners();
    const Transform& viewTransform = view.transform();
    Vec2 low{1e30f};
    Vec2 high{-1e30f};
    for (const Vec3& c : corners) {
        const Vec3 local = viewTransform.inverseTransformPoint(c);
        low = glm::min(low, Vec2(local));
        high = glm::max(high, Vec2(local));
    }
    return Rect::fromMinMax(low, high);
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.get()) {
        return view;
    }
    return getComponent<RectTransform>();
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return Vec2(0.0f);
    }
    const Rect bounds = contentInView(*view, *moved);
    const Rect shown = view->rect();
    const Vec2 range = glm::max(bounds.size() - shown.size(), Vec2(0.0f));
    Vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // Content that fits has no range to divide by and reports 0. Otherwise, content 300 high
        // in a view of 100 has range 200, and a low edge 50 below the view's gives 0.25.
        if (range[axis] > kEpsilon) {
            out[axis] = math::clamp01((shown.min()[axis] - bounds.min()[axis]) / range[axis]);
        }
    }
    return out;
}

Vec2 ScrollRect::moveContent(Vec2 offset) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return Vec2(0.0f);
    }
    const Rect bounds = contentInView(*view, *moved);
    const Rect shown = view->rect();
    const Vec2 range = glm::max(bounds.size() - shown.size(), Vec2(0.0f));
    const bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis] || range[axis] <= kEpsilon) {
            offset[axis] = 0.0f;
            continue;
        }
        // The content's low edge stays between (view low - range) and view low: no gap shows.
        const float low = shown.min()[axis] - range[axis];
        const float high = shown.min()[axis];
        // With view low 0, range 200 and content low -50, an offset of 80 asks for 30, is clamped
        // to 0 and comes back as 50. Content already out of range is pulled back even by a zero
        // offset.
        const float wanted = math::clamp(bounds.min()[axis] + offset[axis], low, high);
        offset[axis] = wanted - bounds.min()[axis];
    }
    if (offset == Vec2(0.0f)) {
        return offset;
    }
    // The anchored position is in the units of the content's parent, so the offset goes from view
    // space to world space and then into the parent's. It is converted as a vector, since a
    // difference must not pick up translation.
    Vec3 shift = view->transform().transformVector(Vec3(offset, 0.0f));
    if (const Transform* parent = moved->transform().parent()) {
        shift = parent->inverseTransformVector(shift);
    }
    moved->setAnchoredPosition(moved->anchoredPosition() + Vec2(shift));
    return offset;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return;
    }
    const Rect bounds = contentInView(*view, *moved);
    const Rect shown = view->rect();
    const Vec2 range = glm::max(bounds.size() - shown.size(), Vec2(0.0f));
    Vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // The inverse of normalizedPosition: 0.25 with range 200 puts the content's low edge 50
        // below the view's.
        const float wantedLow = shown.min()[axis] - math::clamp01(position[axis]) * range[axis];
        offset[axis] = wantedLow - bounds.min()[axis];
    }
    const bool keepH = horizontal;
    const bool keepV = vertical;
    horizontal = vertical = true; // setting the position from code works on both axes
    moveContent(offset);
    // Restored before notifying, so listeners see the axes as they were configured.
    horizontal = keepH;
    vertical = keepV;
    notifyIfMoved();
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

Vec2 ScrollRect::screenToView(Vec2 screenDelta) const {
    const RectTransform* view = viewRect();
    if (view == nullptr) {
        return Vec2(0.0f);
    }
    return Vec2(view->transform().inverseTransformVector(Vec3(screenDelta, 0.0f)));
}

void ScrollRect::notifyIfMoved() {
    const Vec2 now = normalizedPosition();
    if (now != lastNotified_) {
        // Stored before the call, so a listener that sets the same position again does not trigger
        // another round. The initial -1 lies outside 0..1, so the first call notifies whatever the
        // position.
        lastNotified_ = now;
        onValueChanged.invoke(now);
    }
}

void ScrollRect::onBeginDrag(PointerEvent& /*event*/) {
    dragging_ = true;
    velocity_ = Vec2(0.0f);
}

void ScrollRect::onDrag(PointerEvent& event) {
    const Vec2 offset = screenToView(event.delta);
    const Vec2 applied = moveContent(offset);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) {
        // Uses the applied movement, so pushing against an end pulls the velocity towards zero.
        // The weight grows with frame time: a frame of 0.02 s takes over 20% of the new speed, one
        // of 0.1 s or longer all of it.
        velocity_ = glm::mix(velocity_, applied / dt, math::clamp01(dt * 10.0f));
    }
    notifyIfMoved();
}

void ScrollRect::onEndDrag(PointerEvent& /*event*/) {
    dragging_ = false;
    if (!inertia) {
        velocity_ = Vec2(0.0f);
    }
}

void ScrollRect::lateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_ || !inertia || dt <= 0 || velocity_ == Vec2(0.0f)) {
        return;
    }
    // The power makes the slowdown independent of frame rate: at rate 0.135, a velocity of 1000 is
    // 135 after one second, however many frames that took.
    velocity_ *= std::pow(math::clamp01(decelerationRate), dt);
    const Vec2 wanted = velocity_ * dt;
    const Vec2 applied = moveContent(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        // Less movement than wanted means moveContent clamped the axis or does not scroll it. Each
        // axis stops on its own, so the other can glide on.
        if (std::abs(applied[axis] - wanted[axis]) > kEpsilon || std::abs(velocity_[axis]) < 1.0f) {
            velocity_[axis] = 0.0f; // reached an end, or too slow to see
        }
    }
    notifyIfMoved();
}

} // namespace hb::ui
