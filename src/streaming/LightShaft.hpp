#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

// A light shaft's aim: the transform it is seen from, the main camera unless a scene says otherwise.
class LightShaft : public Behaviour {
    HB_BEHAVIOUR(LightShaft, Behaviour)

public:
    HB_FIELD(Handle<Transform>, target, {});

    void start() override;
};

// Transform of the scene object named "Main Camera"; none without one.
Transform* mainCameraTransform();

} // namespace hb
