#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <array>
#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace hb {

class PhysicsWorld;
class Rigidbody;

// The base of the collider kinds (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
// HeightFieldCollider). A collider belongs to the nearest Rigidbody on its object or above it; without
// one it is static. Its object's layer decides what it touches (PhysicsWorld::layers()).
//
// A trigger (isTrigger) does not push: overlaps with it call onTriggerEnter(Collider& other) and
// onTriggerExit(Collider& other) after the physics step, on behaviours of the trigger's object (and
// its body's object) and of the other collider's object (and its body's object). A collider that is
// destroyed or deactivated inside a trigger sends no exit. Solid colliders of which at least one has
// a dynamic body call onCollisionEnter(const Collision&) on the same objects when they start to touch.
//
// Shape fields take effect at the next physics step; so does moving the collider's object.
class Collider : public Behaviour {
    HB_BEHAVIOUR(Collider, Behaviour)

public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    float friction = 0.6f;   // against other colliders; the pair uses the product of both. A body
                             // uses its first collider's friction and bounciness for all its parts
    float bounciness = 0.0f; // 0 (none) .. 1

    // The body this collider belongs to; null for a static collider or while not simulated.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // What the shape depends on; a change rebuilds it at the next step.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey shapeKey() const = 0;
    // The shape in the collider's own space, with the object's world scale applied; null when it has
    // nothing to build yet (an empty mesh). `onBody`: it becomes part of a moving body.
    virtual std::unique_ptr<btCollisionShape> buildShape(Vec3 scale, bool onBody) = 0;
    // Where the shape's own origin lies in the collider's local space (scaled by the caller).
    virtual Vec3 shapeOrigin() const = 0;
    // Never part of a body (the terrain).
    virtual bool staticOnly() const { return false; }
    // For data given through methods (mesh, heights): rebuild at the next step.
    void markShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactPairs;

    bool shapeOutdated(Vec3 scale) const;
    void buildShapeNow(Vec3 scale);

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr; // the body it is attached to, as the world last resolved it
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // own object: static colliders and triggers
    ShapeKey builtKey_{};
    Vec3 builtScale_{0.0f};
    std::uint32_t builtVersion_ = 0;
    std::uint32_t shapeVersion_ = 1;
    std::uint32_t id_ = 0;      // stable key of collision pairs
    Mat4 poseInBody_{1.0f};     // collider frame relative to the body's object, world units
    Vec3 syncedPosition_{0.0f}; // own objects: the pose last given to the simulation
    Quat syncedRotation_{1, 0, 0, 0};
    int syncedLayer_ = -1;
    const Transform* resolvedParent_ = nullptr; // where it was when its body was last looked up
    int resolvedDepth_ = -1;
    bool builtAsTrigger_ = false;
};

} // namespace hb
