#pragma once

#include "platform/core/Color.hpp"
#include "platform/render/EnabledComponents.hpp"

namespace hb {

// Light thrown from its object along its forward axis onto what lies between the near and the far
// clip distance, such as a truck's headlight beam on the road.
class Projector : public ListedBehaviour<Projector> {
    HB_BEHAVIOUR(Projector, Behaviour)

public:
    float fieldOfView = 60.0f; // full height of the beam, degrees
    float aspectRatio = 1.0f;  // the beam's width over its height
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f; // metres the beam reaches
    Color color = Color::white();
    float intensity = 1.0f;
};

} // namespace hb
