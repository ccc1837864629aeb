#pragma once

#include "decor/ScalePulse.hpp"
#include "platform/core/Behaviour.hpp"

namespace hb {

// A scale pulse that runs only while the player's truck is within 100 m of where the object stood at
// the start: a sign that beckons as the truck comes near.
class PositionAnimationScript : public Behaviour {
    HB_BEHAVIOUR(PositionAnimationScript, Behaviour)

public:
    static constexpr float nearDistance = 100.0f; // m
    static constexpr float turnWithin = 0.05f;

    HB_FIELD(Vec3, scaleSize, Vec3(0.5f));
    HB_FIELD(float, scaleSpeed, 0.1f, Range{0, 1});

    void start() override;
    void update() override;

private:
    ScalePulse pulse_;
    Vec3 thisTransformPosition_{0.0f};
};

} // namespace hb
