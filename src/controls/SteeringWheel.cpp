/*
 * Turns pointer drags into a wheel angle and the shared steering roll. Each change of angle goes
 * through setAngle(), which keeps the stored angle, the picture and the roll in step. Letting go
 * is simply a change to angle 0.
 */
#include "controls/SteeringWheel.hpp"

#include "controls/InputManager.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SteeringWheel) {
    type.method("setAngle", &SteeringWheel::setAngle);
}

void SteeringWheel::setAngle(float angle) {
    angZ = math::clamp(angle, -maxAngle, maxAngle);
    if (wheel) {
        wheel->setRotation(math::euler(0, 0, -angZ));
    }
    // The clamp above keeps this within -1..1: with maxAngle 90, an angle of 45 writes 0.5.
    InputManager::controls().roll = angZ / maxAngle;
}

void SteeringWheel::drag(Vec2 deltaPos) {
    // Adds to the already clamped angle, so movement past the stop is not stored up and dragging
    // back turns the wheel at once.
    setAngle(angZ + sensetivity * deltaPos.x);
}

void SteeringWheel::beginDrag(Vec2 position, Vec2 delta) {
    dragTo(position, delta);
    _wheeling = true;
}

void SteeringWheel::dragTo(Vec2 position, Vec2 delta) {
    const float centreY = transform().position().y;
    const Vec2 previous = position - delta;
    // Below the centre line the rim moves the other way round.
    auto rimMove = [centreY](Vec2 move, Vec2 at) { return at.y < centreY ? Vec2(-move.x, move.y) : move; };
    if ((previous.y - centreY) * (centreY - position.y) > 0) {
        const Vec2 crossing = previous + delta * ((centreY - previous.y) / delta.y);
        drag(rimMove(crossing - previous, previous));
        drag(rimMove(position - crossing, position));
    }
    drag(rimMove(delta, position));
}

void SteeringWheel::endDrag() {
    setAngle(0);
    _wheeling = false;
}

} // namespace hb
