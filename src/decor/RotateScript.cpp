/*
 * Each frame adds the current step to the chosen Euler angles to form a target, slerps a share of
 * the way to it, then eases the step itself toward its goal.
 */
#include "decor/RotateScript.hpp"

#include "platform/core/Transform.hpp"

#include <cmath>

namespace hb {

namespace {
constexpr float snapDegrees = 0.1f; // a step this close to its target takes it
constexpr float easing = 50.0f;     // the step eases 50 times slower than the turn
} // namespace

HB_DEFINE_BEHAVIOUR(RotateScript) {
    type.field("currentRotationStep", &RotateScript::currentRotationStep)
        .unit("°")
        .field("rotationStep", &RotateScript::rotationStep)
        .unit("°")
        .field("rotationTime", &RotateScript::rotationTime)
        .range(0, 1)
        .field("x", &RotateScript::x)
        .field("y", &RotateScript::y)
        .field("z", &RotateScript::z);
}

void RotateScript::update() {
    Transform& at = transform();
    const Quat current = at.localRotation();
    newRotationVector =
        math::eulerAngles(current) +
        Vec3{x ? currentRotationStep : 0.0f, y ? currentRotationStep : 0.0f, z ? currentRotationStep : 0.0f};
    // With one axis chosen, a step of 5° and a rotationTime of 0.06 turn the object about 0.3° per
    // frame.
    at.setLocalRotation(math::slerp(current, math::euler(newRotationVector), rotationTime));
    if (currentRotationStep != rotationStep) {
        // Easing only shrinks the gap by a fraction, so a close step is set exactly; the addition
        // below then adds 0 and later frames skip this block.
        if (std::abs(currentRotationStep - rotationStep) < snapDegrees) {
            currentRotationStep = rotationStep;
        }
        // A gap of 5 at rotationTime 0.06 closes by 0.006 in one frame.
        currentRotationStep += (rotationStep - currentRotationStep) * (rotationTime / easing);
    }
}

} // namespace hb
