#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace hb {

class Collider;
class Rigidbody;
class GameObject;

// Whether a query sees trigger volumes.
enum class QueryTriggers { Ignore, Collide };
// Whether a cast sees colliders of bodies too, or only the fixed world (ground, houses, rocks).
enum class QueryBodies { All, StaticOnly };

// What a raycast or sphere cast hit. The collider is a weak handle: it reads empty once destroyed.
struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point{0.0f};      // world position of the hit (for a sphere cast: the touching point)
    Vec3 normal{0.0f};     // surface normal at the hit, world space
    float distance = 0.0f; // along the cast from its origin (for a sphere cast: how far the sphere moved)

    Rigidbody* rigidbody() const;   // the body the collider belongs to; null for a static collider
    GameObject* gameObject() const; // the collider's object
};

} // namespace hb
