#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {

// A decoration that keeps turning about its z axis toward lower angles, at a speed drawn anew every
// 170 frames around its mean.
class MenuWheelScript : public Behaviour {
    HB_BEHAVIOUR(MenuWheelScript, Behaviour)

public:
    static constexpr int framesPerSpeed = 170;
    static constexpr float rotationStep = 10.0f;  // degrees off z for each frame's target
    static constexpr float rotationSpeed = 0.65f; // mean interpolation weight
    static constexpr float speedSpread = 0.3f;

    void update() override;

    float currentSpeed() const { return randRotationSpeed_; }

private:
    float randRotationSpeed_ = 0.0f;
    int frameCounter_ = 0;
};

} // namespace hb
