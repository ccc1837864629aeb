#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {

// A spinner: every frame it turns its object about the chosen axes by a fraction of its step, and
// eases the step toward rotationStep, so that changing rotationStep speeds it up or slows it down
// smoothly. It turns the object within its parent (a mixer's drum spins about its own axis however
// the truck under it moves). The fractions are per frame, so the speed follows the frame rate.
class RotateScript : public Behaviour {
    HB_BEHAVIOUR(RotateScript, Behaviour)

public:
    float currentRotationStep = 5.0f; // degrees added per frame to each chosen axis' angle
    float rotationStep = 5.0f;        // what currentRotationStep eases toward
    float rotationTime = 0.06f;       // share of the way to the stepped rotation turned each frame
    bool x = false;
    bool y = false;
    bool z = false;

    void update() override;

private:
    Vec3 newRotationVector{0.0f};
};

} // namespace hb
