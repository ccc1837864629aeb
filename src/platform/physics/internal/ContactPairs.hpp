#pragma once

#include "platform/physics/Collision.hpp"

#include <cstdint>
#include <vector>

class btDispatcher;

namespace hb {

class Collider;

// The pairs of colliders touching after a step, compared with those of the step before: what began
// (trigger enter, collision enter) and what ended (trigger exit). Collected first, dispatched after.
class ContactPairs {
public:
    // Room for the contacts of a busy scene at once, so that the lists seldom grow during play.
    ContactPairs();

    struct Event {
        enum Kind { TriggerEnter, TriggerExit, CollisionEnter };
        Kind kind;
        Handle<Collider> a;
        Handle<Collider> b;
        Collision forA; // collision enter only: seen from a, then from b
        Collision forB;
    };

    // Appends this step's beginnings and endings to `events` (kept by the caller, so no step allocates
    // once the lists have grown).
    void update(btDispatcher& dispatcher, std::vector<Event>& events);
    // The collider leaves quietly: no exit for its pairs.
    void forget(std::uint32_t colliderId);

private:
    struct Touch {
        std::uint64_t key;
        Collider* a; // the collider with the smaller id
        Collider* b;
        Vec3 point;
        Vec3 normal; // from b towards a
        float separation;
        float impulse; // on a along the normal
    };
    struct Pair {
        std::uint64_t key;
        Collider* a; // valid: a collider that leaves the simulation is forgotten first
        Collider* b;
        bool trigger;
    };

    // The velocity the collider's body had at a point before the step; zero for a static collider.
    static Vec3 velocityBefore(const Collider& c, Vec3 point);
    void collect(btDispatcher& dispatcher);
    void addEnter(std::size_t first, std::size_t end, bool trigger, std::vector<Event>& events) const;

    std::vector<Touch> touches_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
};

} // namespace hb
