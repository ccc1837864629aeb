#pragma once

// The one place our math types meet Bullet's. Both use the same axes, so values copy across as they are.
#include "platform/core/Math.hpp"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace hb::bullet {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(Quat rotation, Vec3 position) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Quat rotationOf(const btTransform& t) {
    return fromBt(t.getRotation());
}
inline Vec3 positionOf(const btTransform& t) {
    return fromBt(t.getOrigin());
}

} // namespace hb::bullet
