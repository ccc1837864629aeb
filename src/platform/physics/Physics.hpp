#pragma once

#include "platform/physics/PhysicsWorld.hpp"

namespace hb {

// Shorthands for scripts, on the current PhysicsWorld; without one, casts hit nothing.
//
//   RaycastHit hit;
//   if (Physics::raycast(transform().position(), -math::up, hit, 5.0f)) { ... hit.collider ... }
class Physics {
public:
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = allLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    static bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = std::numeric_limits<float>::infinity(),
                           LayerMask mask = allLayers, QueryTriggers triggers = QueryTriggers::Ignore,
                           QueryBodies bodies = QueryBodies::All);
    static Vec3 gravity();
    // The layer's name in the current world's layers; empty without a physics world.
    static const std::string& layerToName(int layer);
    static int nameToLayer(std::string_view name);
};

} // namespace hb
