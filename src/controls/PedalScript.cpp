/*
 * Eases the local scale each frame toward a target picked from axis(), which a subclass supplies;
 * start() must record the resting scale first.
 */
#include "controls/PedalScript.hpp"

#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(PedalScript) {}

namespace {

constexpr float pressedScale = 0.8f;
constexpr float sinkFactor = 0.3f;
constexpr float returnFactor = 0.4f;

} // namespace

void PedalScript::start() {
    scale = transform().localScale();
}

void PedalScript::update() {
    const bool pressed = axis() == 1.0f;
    const Vec3 target = pressed ? scale * pressedScale : scale;
    // Each frame closes a share of the gap: a resting scale of 1 goes to 0.94, then 0.898 while
    // pressed.
    transform().setLocalScale(
        math::lerp(transform().localScale(), target, pressed ? sinkFactor : returnFactor));
}

} // namespace hb
