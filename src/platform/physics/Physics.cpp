/*
 * Forwards script queries to the current PhysicsWorld and gives a fallback answer when there is
 * none.
 */
#include "platform/physics/Physics.hpp"

namespace hb {

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    // current() dereferences a pointer, so exists() has to come first; when it is false the cast
    // is skipped and hit keeps its old contents.
    return PhysicsWorld::exists() &&
           PhysicsWorld::current().raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggers triggers, QueryBodies bodies) {
    return PhysicsWorld::exists() && PhysicsWorld::current().sphereCast(origin, radius, direction, hit,
                                                                        maxDistance, mask, triggers, bodies);
}

Vec3 Physics::gravity() {
    return PhysicsWorld::exists() ? PhysicsWorld::current().gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

const std::string& Physics::layerToName(int layer) {
    // The function returns a reference, so the fallback string must outlive the call. Otherwise
    // the reference points into the world's own layers, which setLayers() replaces.
    static const std::string none;
    return PhysicsWorld::exists() ? PhysicsWorld::current().layers().name(layer) : none;
}

int Physics::nameToLayer(std::string_view name) {
    return PhysicsWorld::exists() ? PhysicsWorld::current().layers().layer(name) : -1;
}

} // namespace hb
