/*
 * Turns the finger's movement around a picture's centre into a wheel angle. start() finds the
 * picture's rectangle, hooks its pointer events and measures the centre; drag events then add up
 * changes of angle, and update() applies the sum to the picture each frame. Once the wheel is
 * released, update() also winds the angle back to zero.
 */
#include "controls/SteeringWheel0.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/PointerEventRelay.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(SteeringWheel0) {}

void SteeringWheel0::start() {
    if (!UI_Element) {
        Log::error("SteeringWheel0 on \"" + gameObject().name() + "\": UI_Element is not set");
        return;
    }
    // UpdateRect() dereferences this handle, so it is set first; the early return above leaves it
    // null, which update() checks for.
    rectT = &UI_Element->rectTransform();
    InitEventsSystem();
    UpdateRect();
}

void SteeringWheel0::InitEventsSystem() {
    GameObject& picture = UI_Element->gameObject();
    auto* relay = picture.getComponent<ui::PointerEventRelay>();
    if (relay == nullptr) {
        relay = &picture.addComponent<ui::PointerEventRelay>();
    }
    // The callbacks hold a handle and look the component up at each event, so they do nothing once
    // it no longer resolves.
    Handle<SteeringWheel0> self(this);
    auto forward = [self](void (SteeringWheel0::*handler)(const ui::PointerEvent&)) {
        return [self, handler](const ui::PointerEvent& event) {
            if (SteeringWheel0* wheel = self.get()) {
                (wheel->*handler)(event);
            }
        };
    };
    relay->add(ui::PointerEventKind::PointerDown, forward(&SteeringWheel0::PressEvent));
    relay->add(ui::PointerEventKind::Drag, forward(&SteeringWheel0::DragEvent));
    relay->add(ui::PointerEventKind::PointerUp, forward(&SteeringWheel0::ReleaseEvent));
}

void SteeringWheel0::UpdateRect() {
    // A screen-space overlay: world corners are screen pixels already.
    const std::array<Vec3, 4> corners = rectT->worldCorners();
    // Corners 0 and 2 serve as bottom left and top right: x from 100 to 300 and y from 50 to 250
    // give the centre (200, 150).
    const float x = corners[0].x;
    const float y = corners[2].y;
    const float width = corners[2].x - corners[0].x;
    const float height = corners[2].y - corners[0].y;
    centerPoint = {x + width * 0.5f, y - height * 0.5f};
}

float SteeringWheel0::angleFromUp(Vec2 pointer) const {
    return math::angle(Vec2(0, 1), pointer - centerPoint);
}

void SteeringWheel0::PressEvent(const ui::PointerEvent& event) {
    wheelBeingHeld = true;
    // Only the reference angle is taken, so the press itself does not turn the wheel, wherever it
    // lands.
    wheelPrevAngle = angleFromUp(event.position);
}

void SteeringWheel0::DragEvent(const ui::PointerEvent& event) {
    const float angle = angleFromUp(event.position);
    if (glm::distance(event.position, centerPoint) > deadZone) {
        // Moving clockwise opens the angle from up on the right half and closes it on the left.
        const float turn = angle - wheelPrevAngle;
        // A clockwise move on the right from 30° to 40° adds 10; on the left it reads 40° to 30°,
        // and the flipped sign adds 10 as well.
        wheelAngle += event.position.x > centerPoint.x ? turn : -turn;
    }
    wheelAngle = math::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    // Also inside the dead zone, so that the wheel does not jump when the finger leaves it.
    wheelPrevAngle = angle;
}

void SteeringWheel0::ReleaseEvent(const ui::PointerEvent& event) {
    // Counts the movement since the last drag event before the wheel is let go.
    DragEvent(event);
    wheelBeingHeld = false;
}

void SteeringWheel0::update() {
    if (!wheelBeingHeld && !math::approximately(wheelAngle, 0)) {
        const float step = wheelReleasedSpeed * Time::deltaTime();
        // At 200°/s and a frame of 0.02 s the step is 4°, so a remaining 3° goes straight to 0.
        wheelAngle = std::abs(step) > std::abs(wheelAngle) ? 0 : math::moveTowards(wheelAngle, 0, step);
    }
    if (rectT) {
        rectT->transform().setLocalEulerAngles({0, 0, -wheelAngle});
    }
}

} // namespace hb
