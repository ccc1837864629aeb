#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/render/EnabledComponents.hpp"

namespace hb {

// A light on its object. A directional light shines along the object's forward axis (the
// brightest enabled one is the sun); a spot light shines from the object along its forward axis;
// a point light from the object in all directions. Intensity 0 is dark.
class Light : public ListedBehaviour<Light> {
    HB_BEHAVIOUR(Light, Behaviour)

public:
    enum class Type { Directional, Point, Spot };
    HB_MEMBER_ENUM_NAMES(Type, Directional, Point, Spot)

    Type lightType = Type::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;          // metres; point and spot lights
    float spotAngle = 30.0f;      // full width of the cone, degrees
    float innerSpotAngle = 20.0f; // full width of the undimmed core, degrees
};

} // namespace hb
