#pragma once

// The rectangle of a UI object, laid out inside its parent's rectangle.
//
//   auto& rect = object.addComponent<ui::RectTransform>();
//   rect.setAnchors({0, 1}, {0, 1});          // pinned to the parent's top-left corner
//   rect.setPivot({0, 1});
//   rect.setAnchoredPosition({20, -20});      // pivot 20 right of and 20 below that corner
//   rect.setSizeDelta({200, 60});             // with equal anchors: the size itself
//   std::array<Vec3, 4> corners = rect.worldCorners(); // screen pixels on a screen-space canvas
//
// Anchors are fractions of the parent rectangle: the anchor box is parent min + anchor × parent size.
// The rectangle is the anchor box grown by sizeDelta, placed so that its pivot (fraction of its own
// size) sits anchoredPosition away from the pivot's point of the anchor box. offsetMin / offsetMax are
// its lower-left / upper-right corners relative to the lower-left / upper-right anchor points.
//
// The object's Transform carries the result: its local position is the pivot in the parent's space
// (z kept), while its local rotation and scale apply as usual, so world corners follow rotation and
// scale of the object and its parents. Setting the Transform's local position directly moves the
// anchored position with it. A parent without a RectTransform counts as a zero rectangle at its origin.
//
// The five stored quantities are serialised fields; the object's Transform is brought up to date
// whenever geometry is read (and each frame by the UI system), so data written straight into the
// fields takes effect too.

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Rect.hpp"

#include <array>
#include <optional>

namespace hb::ui {

class RectTransform : public Behaviour {
    HB_BEHAVIOUR(RectTransform, Behaviour)

public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    // Each keeps the others as they are (so a new pivot moves the rectangle, a new offset resizes it).
    void setAnchorMin(Vec2 anchor);
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 size);
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);
    // Makes the rectangle this wide or high, whatever its anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors (0,0)-(1,1) and zero offsets: the rectangle fills its parent.
    void stretchToParent();

    // In the object's own space: (x, y) = -pivot × size.
    Rect rect() const;
    // The rectangle of the parent's RectTransform in the parent's space (zero without one).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> worldCorners() const;
    // The axis-aligned box around the world corners, x and y.
    Rect worldBounds() const;
    // A world point (a screen pixel on a screen-space canvas) in the rectangle's own plane and space;
    // none when the plane is seen edge-on.
    std::optional<Vec2> worldToLocal(Vec2 worldPoint) const;
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Writes this rectangle's pivot into its Transform, after its ancestors'. Geometry getters call it.
    void syncTransform() const;
    // Also brings every RectTransform below up to date (the UI system does this for each canvas).
    void syncSubtree() const {
        syncTransform();
        refreshSubtree();
    }

    // The serialised fields (private members), declared from the type's registration.
    static void describeFields(TypeBuilder<RectTransform>& type);

private:
    friend class Canvas;
    Vec2 anchorReference(const Rect& parent) const;
    // Writes the pivot for the parent's rectangle, after taking over a direct move of the Transform.
    void applyTo(const Rect& parent) const;
    void adoptExternalMove() const;
    // Children follow a change of this rectangle.
    void refreshSubtree() const;
    template <class Change>
    void change(Change&& apply);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100.0f};
    mutable Vec2 anchoredPosition_{0.0f};

    // What the last sync wrote, to tell a direct move of the Transform from our own writes.
    mutable bool synced_ = false;
    mutable const Transform* syncedParent_ = nullptr;
    mutable Vec2 writtenPosition_{0.0f};
    mutable Vec2 writtenReference_{0.0f};
    mutable Vec2 writtenAnchored_{0.0f};
};

} // namespace hb::ui
