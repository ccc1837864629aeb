#pragma once

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when empty), kept so
// the content never leaves a gap inside the viewport. normalizedPosition is 0..1 per axis (0 shows the
// left / bottom end of the content, 1 the right / top end), clamped; content no larger than the
// viewport on an axis does not move on it. With inertia, a released drag glides on and slows down.
// Put a Mask on the viewport to cut off what lies outside.
//   scroll.setNormalizedPosition({0, 1});   // top of a vertical list
//   scroll.onValueChanged.addListener([](Vec2 p) { ... });

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/UiEvent.hpp"

namespace hb::ui {

class RectTransform;

class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
    HB_BEHAVIOUR(ScrollRect, Behaviour)

public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second of gliding
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = Vec2(0.0f); }
    // The rectangle the content is seen through: the viewport, or this object's own when none is set.
    RectTransform* viewRect() const;

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void lateUpdate() override;

private:
    // Moves the content by an offset in the viewport's units, kept within range on the axes that
    // scroll; returns the part applied.
    Vec2 moveContent(Vec2 offset);
    Vec2 screenToView(Vec2 screenDelta) const;
    void notifyIfMoved();

    Vec2 velocity_{0.0f};
    bool dragging_ = false;
    Vec2 lastNotified_{-1.0f};
};

} // namespace hb::ui
