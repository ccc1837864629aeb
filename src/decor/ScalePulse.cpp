/*
 * Moves the scale a share of the way to the current end; as that may never quite arrive, coming
 * within turnWithin on x flips the direction.
 */
#include "decor/ScalePulse.hpp"

#include "platform/core/Transform.hpp"

#include <cmath>

namespace hb {

void ScalePulse::step(Transform& transform, Vec3 scaleSize, float scaleSpeed, float turnWithin) {
    const Vec3 target = back ? startScale : startScale + scaleSize;
    const Vec3 scale = glm::mix(transform.localScale(), target, scaleSpeed);
    transform.setLocalScale(scale);
    if (std::abs(scale.x - target.x) < turnWithin) {
        back = !back;
    }
}

} // namespace hb
