#pragma once

#include "platform/core/Math.hpp"

namespace hb {

class Transform;

// The pose of `t` in the space of its ancestor, from the local poses in between only, so it stays
// bit for bit the same while the ancestor moves.
Mat4 poseRelativeTo(const Transform& t, const Transform& ancestor);
// The rotation part of a pose that may carry scale.
Quat rotationOf(const Mat4& pose);

} // namespace hb
