/*
 * Each frame aims a fixed step lower about z and slerps part of the way there, by a weight that is
 * redrawn periodically.
 */
#include "decor/MenuWheelScript.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MenuWheelScript) {}

void MenuWheelScript::update() {
    // Frame 0 passes this test too, so the weight is drawn before its first use.
    if (frameCounter_ % framesPerSpeed == 0) {
        randRotationSpeed_ = Random::range(rotationSpeed - speedSpread, rotationSpeed + speedSpread);
    }
    ++frameCounter_;
    Transform& at = transform();
    const Quat current = at.rotation();
    const Vec3 target = math::eulerAngles(current) - Vec3(0.0f, 0.0f, rotationStep);
    // Weights of 0.35 to 0.95 turn it roughly 3.5° to 9.5° per frame, however long the frame
    // lasts.
    at.setRotation(math::slerp(current, math::euler(target), randRotationSpeed_));
}

} // namespace hb
