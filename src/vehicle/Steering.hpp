#pragma once

#include "platform/core/FieldInfo.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "vehicle/Speed.hpp"

namespace hb {

// The front wheels' steering, whose range narrows as the truck goes faster, and the cab's steering
// wheel that turns with them. It keeps no state: the wheels hold their angle.
class Steering {
public:
    static constexpr float steerScale = 43.0f;
    static constexpr float cabWheelTurn = -6.0f; // the cab's wheel turns six times the road wheels' angle

    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(float, maxSteer, 25, Range{0, 90}, Unit{"°"}); // the range at standstill
        HB_FIELD(float, minSteer, 7, Range{0, 90}, Unit{"°"});  // approached at the top speed
        HB_FIELD(Handle<Transform>, SteeringWheelTransform,
                 {}); // optional; turns about the truck's forward axis
    };

    // The front wheels' angle, degrees, for one physics step. The range shrinks with the truck's speed
    // in metres per second taken against the top speed in miles per hour, the share of the two numbers
    // as the truck has always steered; nothing clamps it, so past that speed the range goes below
    // minSteer.
    float angle(float stepLength, float steerInput, MetresPerSecond speed, MilesPerHour maxSpeed) const;
    // Turns the cab's wheel with the road wheels' angle, relative to the truck.
    void turnCabWheel(const Transform& truck, float roadWheelAngle) const;

    Tuning tuning;
};

} // namespace hb
