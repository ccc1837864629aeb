#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace hb {

// The on-screen wheel the game drives with: horizontal drags turn it like pushing the rim of a real
// wheel, up to maxAngle either way; it writes the steering axis and snaps back when let go.
class SteeringWheel : public Behaviour,
                      public ui::BeginDragHandler,
                      public ui::DragHandler,
                      public ui::EndDragHandler {
    HB_BEHAVIOUR(SteeringWheel, Behaviour)

public:
    // Clamps to ±maxAngle, turns the wheel picture clockwise for a positive angle and writes the roll.
    void setAngle(float angle);
    // Turns by sensetivity degrees per pixel of horizontal movement.
    void drag(Vec2 deltaPos);
    bool wheeling() const { return _wheeling; }
    float getClampedValue() const { return angZ / maxAngle; }
    float angle() const { return angZ; }

    // A pointer at position moved by delta since the previous event.
    void beginDrag(Vec2 position, Vec2 delta);
    void dragTo(Vec2 position, Vec2 delta);
    void endDrag();

    void onBeginDrag(ui::PointerEvent& event) override { beginDrag(event.position, event.delta); }
    void onDrag(ui::PointerEvent& event) override { dragTo(event.position, event.delta); }
    void onEndDrag(ui::PointerEvent& /*event*/) override { endDrag(); }

    HB_FIELD(float, sensetivity, 1, Unit{"°/px"});            // turned per pixel dragged
    HB_FIELD(Handle<Transform>, wheel, {});                   // the picture that turns
    HB_FIELD(float, maxAngle, 90, Range{1, 3600}, Unit{"°"}); // > 0

private:
    float angZ = 0;
    bool _wheeling = false;
};

} // namespace hb
