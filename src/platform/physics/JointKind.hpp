#pragma once

#include <variant>

namespace hb {

// What a joint holds between its two bodies, in plain terms: each joint kind describes itself with
// one of these and the physics world makes the simulation's constraint from it. Angles in degrees.
struct FixedJointKind {};
// Free to turn about the joint's axis, between two angles when limited.
struct HingeJointKind {
    bool limited = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
};

using JointKind = std::variant<FixedJointKind, HingeJointKind>;

} // namespace hb
