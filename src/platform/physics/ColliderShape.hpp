#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <span>
#include <variant>

namespace hb {

// What a collider is shaped like, in plain terms: each collider kind describes its shape with one of
// these, in metres with the object's scale applied, centred on the collider's shape origin, and the
// physics world makes the simulation's shape from it. Spans point into the collider's own data and
// are read at once.
struct BoxShape {
    Vec3 halfExtents{0.5f};
};
struct SphereShape {
    float radius = 0.5f;
};
// Along local X (axis 0), Y (1) or Z (2); `straightLength` is the part between the two caps.
struct CapsuleShape {
    float radius = 0.5f;
    float straightLength = 1.0f;
    int axis = 1;
};
// The hull of the points, each scaled by `scale`.
struct ConvexHullShape {
    std::span<const Vec3> points;
    Vec3 scale{1.0f};
};
// Static triangles, three indices each; vertices scaled by `scale`.
struct TriangleMeshShape {
    std::span<const Vec3> vertices;
    std::span<const std::uint32_t> indices;
    Vec3 scale{1.0f};
};
// A grid of `columns` × `rows` heights, row by row; samples `spacing.x` and `spacing.z` apart, the
// heights multiplied by `spacing.y`. The heights must outlive the simulation's shape.
struct HeightFieldShape {
    int columns = 0;
    int rows = 0;
    std::span<const float> heights;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    Vec3 spacing{1.0f};
};

// Nothing to build yet (an empty mesh or height field).
struct NoShape {};

using ColliderShape = std::variant<NoShape, BoxShape, SphereShape, CapsuleShape, ConvexHullShape,
                                   TriangleMeshShape, HeightFieldShape>;

} // namespace hb
