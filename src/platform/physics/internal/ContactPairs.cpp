/*
 * Turns Bullet's contact manifolds into enter and exit events by comparing two sorted lists of
 * pairs. Each update collects the touches, sorts them by pair key, and walks them alongside the
 * pairs kept from the previous update. A key found only now begins, one found only before ends,
 * and the new list then becomes the old one. Events are only appended here, so the caller decides
 * when they are dispatched.
 */
#include "platform/physics/internal/ContactPairs.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/internal/BulletConvert.hpp"
#include "platform/physics/internal/ObjectTag.hpp"

#include <algorithm>
#include <btBulletCollisionCommon.h>

namespace hb {
namespace {

// The first id fills the high half, so ids 2 and 5 give 0x0000000200000005. Callers pass the
// smaller id first, which gives a pair one key whichever way round Bullet lists it.
std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{a} << 32) | b;
}

bool isDynamic(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return body != nullptr && !body->isKinematic;
}

} // namespace

ContactPairs::ContactPairs() {
    constexpr std::size_t contacts = 1024;
    touches_.reserve(contacts);
    current_.reserve(contacts / 2);
    previous_.reserve(contacts / 2);
}

// The velocity the collider's body had at a point before the step; zero for a static collider.
Vec3 ContactPairs::velocityBefore(const Collider& c, Vec3 point) {
    const Rigidbody* body = c.attachedRigidbody();
    if (body == nullptr) {
        return Vec3(0.0f);
    }
    return body->velocityBeforeStep_ +
           glm::cross(body->angularVelocityBeforeStep_, point - body->worldCenterOfMass());
}

void ContactPairs::collect(btDispatcher& dispatcher) {
    touches_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& cp = manifold->getContactPoint(p);
            Collider* c0 = bullet::colliderOf(*manifold->getBody0(), cp.m_index0);
            Collider* c1 = bullet::colliderOf(*manifold->getBody1(), cp.m_index1);
            // Contacts that can't be traced to two different colliders are dropped.
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            Vec3 normal = bullet::fromBt(cp.m_normalWorldOnB); // from body 1 towards body 0
            float impulse = cp.m_appliedImpulse;
            // Ordering by id swaps the roles of the two bodies, so the normal is negated to keep
            // pointing from b towards a. The impulse is a magnitude along that normal and keeps
            // its sign.
            if (c0->id_ > c1->id_) {
                std::swap(c0, c1);
                normal = -normal;
            }
            Vec3 point = bullet::fromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
            touches_.push_back({keyOf(c0->id_, c1->id_), c0, c1, point, normal, cp.getDistance(), impulse});
        }
    }
    // Sorting puts all contacts of a pair side by side and gives the ascending keys that the walk
    // in update relies on.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

void ContactPairs::update(btDispatcher& dispatcher, std::vector<Event>& events) {
    collect(dispatcher);
    current_.clear();
    std::size_t old = 0;
    for (std::size_t first = 0; first < touches_.size();) {
        std::size_t end = first + 1;
        while (end < touches_.size() && touches_[end].key == touches_[first].key) {
            ++end;
        }
        const Touch& t = touches_[first];
        bool trigger = t.a->builtAsTrigger_ || t.b->builtAsTrigger_;
        // Two solid colliders count only if at least one has a non-kinematic body; a trigger
        // counts with anything.
        bool counts = trigger || isDynamic(*t.a) || isDynamic(*t.b);
        if (counts) {
            current_.push_back({t.key, t.a, t.b, trigger});
            // Old keys below the current one can't appear any more, so those pairs have ended.
            // With old keys 5 and 9 and new keys 7 and 9, 5 ends, 7 begins and 9 continues. Only
            // triggers report the end; solid pairs are passed over silently.
            while (old < previous_.size() && previous_[old].key < t.key) {
                if (previous_[old].trigger) {
                    events.push_back({Event::TriggerExit, previous_[old].a, previous_[old].b, {}, {}});
                }
                ++old;
            }
            // A pair whose trigger state changed between updates is treated as new, even though
            // its key matches.
            bool continuing =
                old < previous_.size() && previous_[old].key == t.key && previous_[old].trigger == trigger;
            if (continuing) {
                ++old;
            } else {
                addEnter(first, end, trigger, events);
            }
        }
        first = end;
    }
    // Old pairs beyond the last current key have ended too; with no touches at all, this loop
    // handles the whole list.
    for (; old < previous_.size(); ++old) {
        if (previous_[old].trigger) {
            events.push_back({Event::TriggerExit, previous_[old].a, previous_[old].b, {}, {}});
        }
    }
    // Swapping keeps both buffers' capacity; the stale list left in current_ is cleared by the
    // next update.
    std::swap(current_, previous_);
}

void ContactPairs::addEnter(std::size_t first, std::size_t end, bool trigger,
                            std::vector<Event>& events) const {
    const Touch& t = touches_[first];
    if (trigger) {
        events.push_back({Event::TriggerEnter, t.a, t.b, {}, {}});
        return;
    }
    Event& e = events.emplace_back();
    e.kind = Event::CollisionEnter;
    e.a = t.a;
    e.b = t.b;
    Vec3 impulse(0.0f);
    for (std::size_t i = first; i < end; ++i) {
        const Touch& c = touches_[i];
        impulse += c.normal * c.impulse;
        // Contacts beyond the buffer's size are not stored, but their impulse is still in the sum
        // above.
        if (e.forA.contactCount < Collision::maxContacts) {
            e.forA.contactBuffer[e.forA.contactCount++] = {c.point, c.normal, c.separation};
            e.forB.contactBuffer[e.forB.contactCount++] = {c.point, -c.normal, c.separation};
        }
    }
    // Velocity of b as seen from a, at the first touch's point. The values from before the step
    // are used because the solver has already changed the current ones.
    Vec3 relative = velocityBefore(*t.b, t.point) - velocityBefore(*t.a, t.point);
    e.forA.collider = t.b;
    e.forA.rigidbody = t.b->attachedRigidbody();
    e.forA.thisCollider = t.a;
    e.forA.relativeVelocity = relative;
    e.forA.impulse = impulse;
    e.forB.collider = t.a;
    e.forB.rigidbody = t.a->attachedRigidbody();
    e.forB.thisCollider = t.b;
    e.forB.relativeVelocity = -relative;
    e.forB.impulse = -impulse;
}

void ContactPairs::forget(std::uint32_t colliderId) {
    // The id may sit in either half of the key. Erasing keeps the remaining pairs in order, as
    // update needs.
    std::erase_if(previous_, [colliderId](const Pair& p) {
        return static_cast<std::uint32_t>(p.key >> 32) == colliderId ||
               static_cast<std::uint32_t>(p.key & 0xffffffffu) == colliderId;
    });
}

} // namespace hb
