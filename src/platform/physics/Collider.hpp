#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/TransformListener.hpp"
#include "platform/physics/ColliderShape.hpp"

#include <cstdint>
#include <memory>

class btCollisionObject;

namespace hb {

class PhysicsWorld;
class Rigidbody;
namespace bullet {
struct BuiltShape;
}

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
// The fields and the shape are read at the first physics step after the collider is enabled; to
// change them later, disable and enable it (the data a mesh or a height field is given through its
// methods is taken at the next step). Moving, scaling or re-parenting its object, or changing the
// object's layer, takes effect at the next step; nothing is looked at while it stays as it is.
class Collider : public Behaviour, private TransformListener {
    HB_BEHAVIOUR(Collider, Behaviour)

public:
    Collider();
    ~Collider() override;

    HB_FIELD(bool, isTrigger, false);
    // Against other colliders the pair uses the product of both frictions. A body uses its first
    // collider's friction and bounciness for all its parts.
    HB_FIELD(float, friction, 0.6f, Range{0, 10});
    HB_FIELD(float, bounciness, 0.0f, Range{0, 1}); // 0 (none) .. 1

    // The body this collider belongs to; null for a static collider or while not simulated.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The shape in the collider's own space, with the object's world scale applied. `onBody`: it
    // becomes part of a moving body.
    virtual ColliderShape shape(Vec3 scale, bool onBody) const = 0;
    // Where the shape's own origin lies in the collider's local space (scaled by the caller).
    virtual Vec3 shapeOrigin() const = 0;
    // Never part of a body (the terrain).
    virtual bool staticOnly() const { return false; }
    // For data given through methods (mesh, heights): rebuild at the next step.
    void markShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactPairs;

    void transformChanged() override;
    void layerChanged() override;
    bool shapeOutdated(Vec3 scale) const;
    void buildShapeNow(Vec3 scale);
    bool solidPart() const { return body_ != nullptr && !builtAsTrigger_; }

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr; // the body it is attached to, as the world last resolved it
    std::unique_ptr<bullet::BuiltShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // own object: static colliders and triggers
    Vec3 builtScale_{0.0f};
    std::uint32_t builtVersion_ = 0;
    std::uint32_t shapeVersion_ = 1;
    std::uint32_t id_ = 0;      // stable key of collision pairs; the order colliders joined in
    Mat4 poseInBody_{1.0f};     // collider frame relative to the body's object, world units
    Vec3 syncedPosition_{0.0f}; // own objects: the pose last given to the simulation
    Quat syncedRotation_{1, 0, 0, 0};
    int syncedLayer_ = -1;
    bool joined_ = false; // its fields have been read
    bool builtAsTrigger_ = false;
    bool queued_ = false; // waits for the world's next sync
};

} // namespace hb
