#pragma once

#include "platform/core/Math.hpp"

namespace hb {

// How far a camera of `radius` gets from `from` toward `to` before it would touch the fixed world
// (the ground, a house, a rock, a tree), at most the whole way. Bodies (the truck itself, its trailer,
// its cargo) are passed through: a camera's line starts among them, and a load moving past the lens must
// not jerk the picture.
float clearReach(Vec3 from, Vec3 to, float radius);

// The point over a truck that its cameras are kept in view of.
Vec3 cameraPivot(Vec3 truck);

} // namespace hb
