/*
 * Tests which enter and exit messages a trigger volume and its visitors receive, and what happens
 * when objects vanish along the way. The fixture puts an item inside the volume and steps until
 * both logs hold their enter, so tests either expect that entry or clear the log first. Visitors
 * arrive by velocity, by transform or by being created inside. Objects that may be destroyed are
 * followed through a Handle, since a reference would dangle.
 */
#include "PhysicsScene.hpp"
#include "platform/physics/Collider.hpp"

namespace hb::test {
namespace {

using Strings = std::vector<std::string>;

class Triggers : public PhysicsScene {
protected:
    // A 2 m trigger at the origin and a body at rest inside it.
    void SetUp() override {
        volume = &box("Volume", {0, 0, 0}, {2, 2, 2}, 0.0f, true);
        volumeLog = &volume->addComponent<ContactLog>();
        item = &box("Item", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
        item->getComponent<Rigidbody>()->useGravity = false;
        itemLog = &item->addComponent<ContactLog>();
        // These steps deliver the first enter on both sides, before the body of a test begins.
        steps(2);
    }

    GameObject* volume = nullptr;
    GameObject* item = nullptr;
    ContactLog* volumeLog = nullptr;
    ContactLog* itemLog = nullptr;
};

TEST_F(Triggers, EnterAndExitReachBothSides) {
    EXPECT_EQ(volumeLog->entries, (Strings{"enter:Item"}));
    EXPECT_EQ(itemLog->entries, (Strings{"enter:Volume"}));
    item->getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    // At 10 m/s twenty steps cover 4 m, well past the volume's edge at 1 m.
    steps(20);
    EXPECT_EQ(volumeLog->entries, (Strings{"enter:Item", "exit:Item"}));
    EXPECT_EQ(itemLog->entries, (Strings{"enter:Volume", "exit:Volume"}));
}

TEST_F(Triggers, TheBodysObjectHearsOfItsChildCollider) {
    GameObject& truck = GameObject::create("Truck");
    // The cab spans z = 0.4 to 1.4, which overlaps the volume up to 1 but clears the item, whose
    // edge is at 0.25.
    truck.transform().setPosition({20, 0, 0.9f}); // past the item in the volume
    auto& body = truck.addComponent<Rigidbody>();
    body.useGravity = false;
    auto& truckLog = truck.addComponent<ContactLog>();
    GameObject& cab = box("Cab", {20, 0, 0.9f}, {1, 1, 1});
    cab.transform().setParent(&truck.transform());
    auto& cabLog = cab.addComponent<ContactLog>();
    steps(1);
    body.setVelocity({-40, 0, 0});
    // At 0.8 m per step the cab goes from x = 20 to -12. A step is shorter than the 2 m volume, so
    // the cab cannot jump over it unseen.
    steps(40);
    // The body's object and the collider's object each hear the event once, though the truck has
    // no collider of its own.
    EXPECT_EQ(truckLog.entries, (Strings{"enter:Volume", "exit:Volume"}));
    EXPECT_EQ(cabLog.entries, (Strings{"enter:Volume", "exit:Volume"}));
}

TEST_F(Triggers, FreezingABodyInsideKeepsItInside) {
    auto& body = *item->getComponent<Rigidbody>();
    body.isKinematic = true;
    steps(3);
    body.isKinematic = false;
    steps(3);
    // Switching to kinematic and back must look like neither leaving nor entering again.
    EXPECT_EQ(volumeLog->entries, (Strings{"enter:Item"}));
}

TEST_F(Triggers, AKinematicBodyMovedByItsTransformEntersAndLeaves) {
    GameObject& lift = box("Lift", {0.8f, 5, 0.8f}, {1, 1, 1}, 100.0f); // beside the item
    lift.getComponent<Rigidbody>()->isKinematic = true;
    steps(2);
    for (float y : {4.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f}) {
        lift.transform().setPosition({0.8f, y, 0.8f});
        steps(1);
    }
    // A kinematic body gets its velocity from how far its transform moved: 0.5 m down in 0.02 s is
    // -25 m/s.
    EXPECT_NEAR(lift.getComponent<Rigidbody>()->velocity().y, -25.0f, 0.01f) << "0.5 m in one step";
    lift.transform().setPosition({0.8f, 5, 0.8f});
    steps(2);
    EXPECT_EQ(volumeLog->entries, (Strings{"enter:Item", "enter:Lift", "exit:Lift"}));
}

TEST_F(Triggers, AColliderThatLeavesTheSimulationInsideSendsNoExit) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> leave;
    };
    // These are four ways out of the simulation; the last two leave the object itself alive.
    const std::vector<Case> cases = {
        {"destroyed", [](GameObject& o) { destroy(o); }},
        {"destroyed at once", [](GameObject& o) { destroyImmediate(o); }},
        {"deactivated", [](GameObject& o) { o.setActive(false); }},
        {"collider disabled", [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        GameObject& cargo = box("Cargo", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
        cargo.getComponent<Rigidbody>()->useGravity = false;
        // Clearing after the cargo is made but before the steps drops older entries and keeps the
        // cargo's enter.
        volumeLog->entries.clear();
        steps(2);
        ASSERT_EQ(volumeLog->entries, (Strings{"enter:Cargo"})) << c.what;
        Handle<GameObject> handle(cargo);
        c.leave(cargo);
        steps(3);
        EXPECT_EQ(volumeLog->entries, (Strings{"enter:Cargo"})) << c.what;
        // Deactivated cargo and cargo with its collider off still exist, and are removed so that
        // they do not pile up in the volume.
        if (handle) {
            destroyImmediate(*handle);
        }
    }
}

TEST_F(Triggers, AnObjectMayDestroyItselfInsideItsOwnTriggerCallback) {
    struct Case {
        const char* what;
        bool immediate;
    };
    for (const Case& c : {Case{"deferred", false}, Case{"at once", true}}) {
        GameObject& bomb = box("Bomb", {30, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
        auto& body = *bomb.getComponent<Rigidbody>();
        body.useGravity = false;
        auto& log = bomb.addComponent<ContactLog>();
        bool immediate = c.immediate;
        // The callback holds its own copy of the flag, so it does not depend on the loop's
        // variables.
        log.onEnter = [immediate](ContactLog& self, Collider&) {
            if (immediate) {
                destroyImmediate(self.gameObject());
            } else {
                destroy(self.gameObject());
            }
        };
        Handle<GameObject> handle(bomb);
        volumeLog->entries.clear();
        steps(1);
        body.setVelocity({-40, 0, 0});
        // At 0.8 m per step the bomb needs about 36 steps from x = 30 to reach the volume, so 45
        // are enough.
        steps(45);
        // The references to the body and the log may dangle by now, so the handle and the volume's
        // log are all that is read.
        EXPECT_FALSE(handle) << c.what;
        EXPECT_EQ(volumeLog->entries, (Strings{"enter:Bomb"})) << c.what;
    }
}

TEST_F(Triggers, DestroyingTheOtherSideInsideACallbackStopsItsDelivery) {
    // The volume's callback destroys the cargo while the same meeting is still being handled, so
    // delivery must cope with a side that is already gone.
    volumeLog->onEnter = [](ContactLog&, Collider& other) { destroyImmediate(other.gameObject()); };
    GameObject& cargo = box("Cargo", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    cargo.getComponent<Rigidbody>()->useGravity = false;
    auto& cargoLog = cargo.addComponent<ContactLog>();
    (void)cargoLog;
    Handle<GameObject> handle(cargo);
    volumeLog->entries.clear();
    steps(3);
    EXPECT_FALSE(handle);
    // The enter stays on record, and the cargo's destruction adds no exit.
    EXPECT_EQ(volumeLog->entries, (Strings{"enter:Cargo"}));
}

} // namespace
} // namespace hb::test
