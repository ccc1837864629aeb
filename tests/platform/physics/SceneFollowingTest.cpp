/*
 * Tests that the simulation keeps up with changes to the scene: moved, turned or scaled
 * transforms, new parents, and bodies that come and go. Rays cast straight down show where a
 * collider is and which object it belongs to, and attachedRigidbody shows the body it counts
 * towards. Some checks come right after the change and others after a step, and that difference is
 * part of what is tested. Field edits on a live collider are the exception, as they wait until it
 * is enabled again.
 */
#include "PhysicsScene.hpp"
#include "platform/physics/WheelCollider.hpp"

namespace hb::test {
namespace {

class Following : public PhysicsScene {
protected:
    // What a ray straight down through (x, z) hits first; null for nothing.
    GameObject* hitBelow(float x, float z = 0.0f) {
        RaycastHit hit;
        // Only the first hit is returned, so a higher object hides whatever lies under it.
        return physics.raycast({x, 100, z}, {0, -1, 0}, hit) ? hit.gameObject() : nullptr;
    }
};

TEST_F(Following, MovingOrScalingAStaticColliderOrItsParentMovesWhatCastsHit) {
    struct Case {
        const char* what;
        bool onParent;
        std::function<void(Transform&)> change;
        float hitAt;
        float missAt;
    };
    // The post covers x = -3 to 3 at first. Moved by 10 it covers 7 to 13, turned by 90 degrees it
    // reaches just 0.5 either side of 0, and at half scale it covers -1.5 to 1.5. Each hitAt lies
    // inside the new extent and each missAt outside it.
    const std::vector<Case> cases = {
        {"moved", false,
         [](Transform& t) {
             t.setPosition({10, 0, 0});
         },
         10.0f, 0.0f},
        {"parent moved", true,
         [](Transform& t) {
             t.setPosition({10, 0, 0});
         },
         10.0f, 0.0f},
        {"parent turned", true,
         [](Transform& t) {
             t.setEulerAngles({0, 90, 0});
         },
         0.0f, 3.0f},
        {"scaled", false,
         [](Transform& t) {
             t.setLocalScale({0.5f, 1, 1});
         },
         1.0f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& holder = GameObject::create("Holder");
        GameObject& post = box("Post", {0, 0, 0}, {6, 1, 1});
        post.transform().setParent(&holder.transform());
        steps(1);
        ASSERT_EQ(hitBelow(2.5f), &post);
        c.change((c.onParent ? holder : post).transform());
        // No step has run since the change, so the cast itself must see the new transform. The
        // check after the step guards against the simulation putting the old pose back.
        EXPECT_EQ(hitBelow(c.hitAt), &post);
        EXPECT_EQ(hitBelow(c.missAt), nullptr);
        steps(1);
        EXPECT_EQ(hitBelow(c.hitAt), &post) << "and so it stays";
        // The post is the holder's child and goes with it, which leaves the space empty for the
        // next case.
        destroyImmediate(holder);
    }
}

TEST_F(Following, APartBelongsToTheNearestBodyAboveItWhereverItGoes) {
    struct Part {
        const char* kind;
        // Adding the component and asking for its body are split, because the same getter is
        // called again after each move. It refers to the component itself and is valid for as long
        // as that exists.
        std::function<std::function<Rigidbody*()>(GameObject&)> add; // gives its body as the world sees it
    };
    const std::vector<Part> parts = {
        {"collider",
         [](GameObject& o) {
             auto& c = o.addComponent<BoxCollider>();
             return std::function<Rigidbody*()>([&c] { return c.attachedRigidbody(); });
         }},
        {"wheel",
         [](GameObject& o) {
             auto& w = o.addComponent<WheelCollider>();
             return std::function<Rigidbody*()>([&w] { return w.attachedRigidbody(); });
         }},
    };
    for (const Part& kind : parts) {
        SCOPED_TRACE(kind.kind);
        GameObject& a = box("A", {0, 50, 0}, {1, 1, 1}, 1.0f);
        GameObject& b = box("B", {10, 50, 0}, {1, 1, 1}, 1.0f);
        for (GameObject* body : {&a, &b}) {
            // Kinematic bodies do not fall, so A and B stay put throughout the journey.
            body->getComponent<Rigidbody>()->isKinematic = true;
        }
        GameObject& holder = GameObject::create("Holder");
        GameObject& part = GameObject::create("Part");
        part.transform().setPosition({0, 60, 0});
        const auto bodyOf = kind.add(part);
        struct Step {
            const char* what;
            std::function<void()> act;
            GameObject* owner; // whose body the part belongs to
        };
        // The steps build on one another: each starts from the hierarchy the one before it left,
        // so their order cannot be changed. A null owner means that no object above the part has a
        // body.
        const std::vector<Step> journey = {
            {"at the root", [] {}, nullptr},
            {"under A", [&] { part.transform().setParent(&a.transform()); }, &a},
            {"over to B", [&] { part.transform().setParent(&b.transform()); }, &b},
            {"under a holder without a body", [&] { part.transform().setParent(&holder.transform()); },
             nullptr},
            {"the holder gets a body", [&] { holder.addComponent<Rigidbody>().isKinematic = true; }, &holder},
            {"the holder loses it", [&] { destroyImmediate(*holder.getComponent<Rigidbody>()); }, nullptr},
            {"the holder goes under A", [&] { holder.transform().setParent(&a.transform()); }, &a},
        };
        for (const Step& step : journey) {
            SCOPED_TRACE(step.what);
            step.act();
            steps(1);
            EXPECT_EQ(bodyOf(), step.owner != nullptr ? step.owner->getComponent<Rigidbody>() : nullptr);
        }
        // The journey ends with the holder and the part under A, so destroying A clears them too.
        destroyImmediate(a);
        destroyImmediate(b);
    }
}

TEST_F(Following, MovingAPartOnItsMovingBodyMovesItThere) {
    GameObject& truck = box("Truck", {0, 0, 0}, {1, 1, 1}, 1.0f);
    auto& body = *truck.getComponent<Rigidbody>();
    body.useGravity = false;
    body.setVelocity({0, 0, 0.5f});
    GameObject& crane = box("Crane", {0, 0, 0}, {1, 1, 1});
    crane.transform().setParent(&truck.transform(), false);
    steps(5);
    // The truck drifts along Z at 0.5 m/s, about 0.05 m in five steps, so the rays are aimed at
    // its present position.
    const float z = truck.transform().position().z;
    ASSERT_EQ(hitBelow(0, z), &truck);
    // A local offset moves the crane 5 m to the side of its body while that body keeps moving.
    crane.transform().setLocalPosition({5, 0, 0});
    steps(1);
    EXPECT_EQ(hitBelow(5, truck.transform().position().z), &crane);
}

TEST_F(Following, ACastNamesThePartOfTheBodyItHits) {
    GameObject& single = box("Single", {0, 0, 0}, {1, 1, 1}, 1.0f);
    GameObject& twin = box("Twin", {10, 0, 0}, {1, 1, 1}, 1.0f);
    GameObject& second = box("Second", {12, 0, 0}, {1, 1, 1});
    second.transform().setParent(&twin.transform());
    for (GameObject* o : {&single, &twin}) {
        o->getComponent<Rigidbody>()->isKinematic = true;
    }
    steps(1);
    EXPECT_EQ(hitBelow(0), &single);
    EXPECT_EQ(hitBelow(10), &twin);
    // The cast names the child whose collider was hit, not the twin that carries the body;
    // attachedRigidbody below still leads to the twin's.
    EXPECT_EQ(hitBelow(12), &second);
    EXPECT_EQ(second.getComponent<Collider>()->attachedRigidbody(), twin.getComponent<Rigidbody>());
}

TEST_F(Following, AColliderTakesItsFieldsWhenItIsEnabled) {
    GameObject& post = box("Post", {0, 0, 0}, {1, 1, 1});
    steps(1);
    auto& collider = *post.getComponent<BoxCollider>();
    // x = 3 lies inside the new 8 m box, which reaches 4, but outside the old one, which reaches
    // 0.5. The miss after a step shows that the new size is not yet in use.
    collider.size = {8, 1, 1};
    steps(1);
    EXPECT_EQ(hitBelow(3), nullptr);
    collider.setEnabled(false);
    collider.setEnabled(true);
    // Turning the collider off and on takes up the new size at once, with no step in between.
    EXPECT_EQ(hitBelow(3), &post);
}

} // namespace
} // namespace hb::test
