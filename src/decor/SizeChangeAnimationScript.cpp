/*
 * Records the starting scale, then steps the shared pulse on the physics clock, so its pace does
 * not depend on the frame rate.
 */
#include "decor/SizeChangeAnimationScript.hpp"

#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SizeChangeAnimationScript) {}

void SizeChangeAnimationScript::start() {
    pulse_.startScale = transform().localScale();
}

void SizeChangeAnimationScript::fixedUpdate() {
    pulse_.step(transform(), scaleSize, scaleSpeed, turnWithin);
}

} // namespace hb
