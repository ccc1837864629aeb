#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

#include <array>
#include <span>

namespace hb {

class Collider;
class Rigidbody;
class GameObject;

// One point where two colliders touch. The normal points from the other collider towards this one.
struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float separation = 0.0f; // negative while the shapes overlap (metres)
};

// What onCollisionEnter(const Collision&) receives, seen from the receiving side:
//
//   void onCollisionEnter(const Collision& c) override {
//       if (glm::length(c.relativeVelocity) > 5.0f && c.collider->compareTag("Wall")) ...
//   }
//
// The handles read empty if the other side was destroyed meanwhile (destroyImmediate).
struct Collision {
    static constexpr std::size_t maxContacts = 8;

    Handle<Collider> collider;     // the other collider
    Handle<Rigidbody> rigidbody;   // the other collider's body; empty for a static collider
    Handle<Collider> thisCollider; // the receiving side's collider
    // The other side's velocity minus this side's, at the contact, just before they touched (m/s).
    Vec3 relativeVelocity{0.0f};
    // Total impulse the contact gave this side in the step it began (N·s).
    Vec3 impulse{0.0f};

    std::span<const ContactPoint> contacts() const { return {contactBuffer.data(), contactCount}; }
    GameObject* gameObject() const; // the other collider's object

    std::array<ContactPoint, maxContacts> contactBuffer{};
    std::size_t contactCount = 0;
};

} // namespace hb
