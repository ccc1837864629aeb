/*
 * Records scale and position once in start(), then steps the pulse per frame; while the truck is
 * too far away the scale stays frozen mid-pulse and later resumes from there.
 */
#include "decor/PositionAnimationScript.hpp"

#include "gamecore/Registry.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(PositionAnimationScript) {}

void PositionAnimationScript::start() {
    pulse_.startScale = transform().localScale();
    thisTransformPosition_ = transform().position();
}

void PositionAnimationScript::update() {
    if (glm::length(Registry::telemetry().vehicleCurrentPosition - thisTransformPosition_) > nearDistance) {
        return;
    }
    pulse_.step(transform(), scaleSize, scaleSpeed, turnWithin);
}

} // namespace hb
