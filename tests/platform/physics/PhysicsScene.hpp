#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::test {

// Notes every physics hook its object receives, as "hook:other object".
class ContactLog : public Behaviour {
    HB_BEHAVIOUR(ContactLog, Behaviour)
public:
    std::vector<std::string> entries;
    std::vector<Collision> collisions;
    std::vector<float> jointBreaks;
    std::function<void(ContactLog&, Collider&)> onEnter; // runs inside onTriggerEnter

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;
    void onJointBreak(float force) override { jointBreaks.push_back(force); }
};

// A world with physics and helpers that build bodies and colliders.
class PhysicsScene : public ::testing::Test {
protected:
    World world;
    PhysicsWorld physics{world};

    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.frame(Time::fixedDeltaTime);
        }
    }
    // A box collider; with mass > 0 also a dynamic body.
    GameObject& box(const std::string& name, Vec3 position, Vec3 size, float mass = 0.0f,
                    bool trigger = false);
    // A static box whose top face lies at y = 0, 400 m across.
    GameObject& floor();
};

} // namespace hb::test
