#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb {

// A self-contained wheel widget that follows the finger around its centre, up to a maximum angle
// either way, and returns to the centre at a fixed speed when let go.
class SteeringWheel0 : public Behaviour {
    HB_BEHAVIOUR(SteeringWheel0, Behaviour)

public:
    static constexpr float deadZone = 20; // pixels around the centre that never turn the wheel

    float GetClampedValue() const { return wheelAngle / maximumSteeringAngle; }
    float GetAngle() const { return wheelAngle; }

    // Listens to the picture's pointer down, drag and up through its event relay.
    void InitEventsSystem();
    // Measures the centre of the picture on the screen.
    void UpdateRect();
    void PressEvent(const ui::PointerEvent& event);
    void DragEvent(const ui::PointerEvent& event);
    void ReleaseEvent(const ui::PointerEvent& event);

    void start() override;
    void update() override;

    HB_FIELD(Handle<ui::Graphic>, UI_Element, {}); // the picture: takes the pointer events and turns
    HB_FIELD(float, maximumSteeringAngle, 200, Range{1, 3600}, Unit{"°"});
    HB_FIELD(float, wheelReleasedSpeed, 200, Range{0, 100000}, Unit{"°/s"}); // back to the centre

private:
    // Unsigned angle between the screen's up and the pointer as seen from the centre.
    float angleFromUp(Vec2 pointer) const;

    Handle<ui::RectTransform> rectT;
    Vec2 centerPoint{0.0f};
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
};

} // namespace hb
