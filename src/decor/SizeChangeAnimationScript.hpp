#pragma once

#include "decor/ScalePulse.hpp"
#include "platform/core/Behaviour.hpp"

namespace hb {

// A scale pulse that never stops, one step per physics step.
class SizeChangeAnimationScript : public Behaviour {
    HB_BEHAVIOUR(SizeChangeAnimationScript, Behaviour)

public:
    static constexpr float turnWithin = 0.005f;

    HB_FIELD(Vec3, scaleSize, Vec3(0.5f));
    HB_FIELD(float, scaleSpeed, 0.1f, Range{0, 1});

    void start() override;
    void fixedUpdate() override;

private:
    ScalePulse pulse_;
};

} // namespace hb
