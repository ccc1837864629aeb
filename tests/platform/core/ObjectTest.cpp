/*
 * Exercises game objects inside a real World: parenting, sibling order, nesting limits, lookups,
 * scenes and exceptions thrown by hooks. GameObject::create is given no world, so the fixture's
 * world must exist before a test creates objects. Refusals are reported through the log and not by
 * exceptions, which is why several tests clear the history or note the error count before the call
 * they check.
 */
#include "Recorder.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Objects : public ::testing::Test {
protected:
    World world;
};

TEST_F(Objects, ReparentingKeepsTheWorldPoseUnlessTold) {
    GameObject& parent = GameObject::create("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(math::euler(0, 90, 0));
    parent.transform().setLocalScale(Vec3(2));
    GameObject& child = GameObject::create("child");
    child.transform().setPosition({10, 0, 5});

    // By default the world pose is kept and the local one recomputed. The child sits (0, 0, 5)
    // from the parent; undoing yaw 90 turns that into (-5, 0, 0), and dividing by the scale of 2
    // gives (-2.5, 0, 0).
    child.transform().setParent(&parent.transform());
    expectNear(child.transform().position(), {10, 0, 5});
    expectNear(child.transform().localPosition(), {-2.5f, 0, 0});
    expectNear(child.transform().lossyScale(), Vec3(1));
    expectNear(child.transform().forward(), math::forward);

    // With false the local values are kept instead, so the child jumps: its local (-2.5, 0, 0) is
    // now its world position. Without a parent it counts as a root of the active scene again, next
    // to "parent".
    child.transform().setParent(nullptr, false);
    expectNear(child.transform().position(), {-2.5f, 0, 0});
    EXPECT_EQ(child.scene(), world.activeScene());
    EXPECT_EQ(world.activeScene()->rootObjects().size(), 2u);
}

TEST_F(Objects, ChildrenKeepTheirOrder) {
    GameObject& parent = GameObject::create("parent");
    for (const char* name : {"a", "b", "c"}) {
        GameObject::create(name).transform().setParent(&parent.transform());
    }
    Transform& p = parent.transform();
    // Moving c to the front turns a, b, c into c, a, b; the others keep their order, so b ends at
    // index 2.
    p.child(2)->setAsFirstSibling();
    EXPECT_EQ(p.child(0)->gameObject().name(), "c");
    EXPECT_EQ(p.child(1)->gameObject().name(), "a");
    EXPECT_EQ(p.find("b")->siblingIndex(), 2);
    GameObject::create("deep").transform().setParent(p.find("b"));
    EXPECT_EQ(p.find("b/deep")->gameObject().name(), "deep");
    EXPECT_EQ(p.find("b/none"), nullptr);
}

TEST_F(Objects, ParentingUnderADescendantIsRefused) {
    GameObject& a = GameObject::create("a");
    GameObject& b = GameObject::create("b");
    b.transform().setParent(&a.transform());
    Log::clearHistory();
    // This would close a loop, and a walk up the parents would never end. The call leaves the
    // hierarchy as it was and logs one line.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(Log::history().size(), 1u);
}

TEST_F(Objects, NestingDeeperThanTheLimitIsRefused) {
    // 20 000 levels would overflow the stack in every walk over the hierarchy.
    GameObject& root = GameObject::create("level 1");
    GameObject* deepest = &root;
    // Nearly 20 000 refusals follow, each logging an error; the echo is off meanwhile and comes
    // back on after the loop.
    Log::setEcho(false);
    const std::size_t errorsBefore = Log::errorCount();
    for (int level = 2; level <= 20000; ++level) {
        GameObject& next = GameObject::create("level " + std::to_string(level));
        next.transform().setParent(&deepest->transform());
        // A refused setParent leaves the object without a parent, which is how the loop notices.
        // The object is destroyed at once so that it does not stay behind as a root, and deepest
        // remains at the last level that fitted.
        if (next.transform().parent() == nullptr) {
            world.destroyImmediate(next);
            continue;
        }
        deepest = &next;
    }
    Log::setEcho(true);
    EXPECT_EQ(deepest->transform().depth(), Transform::maxDepth);
    EXPECT_EQ(root.transform().height(), Transform::maxDepth);
    // Levels 2 to 256 are accepted and 257 to 20000 refused: 20000 - 256 = 19744 errors, one for
    // each refusal.
    ASSERT_EQ(Log::errorCount() - errorsBefore, 20000u - Transform::maxDepth);
    EXPECT_EQ(
        Log::history().back().text,
        "cannot parent \"level 20000\" under \"level 256\": objects would nest more than 256 levels deep");

    // A subtree joins a parent only while the whole fits.
    GameObject& branch = GameObject::create("branch");
    GameObject::create("leaf").transform().setParent(&branch.transform());
    branch.transform().setParent(deepest->transform().parent());
    EXPECT_EQ(branch.transform().parent(), nullptr) << "two levels below level 255 is level 257";
    // Under level 254 the branch is level 255 and its leaf level 256, which just fits.
    branch.transform().setParent(deepest->transform().parent()->parent());
    EXPECT_NE(branch.transform().parent(), nullptr);

    // A move of the root has to reach the deepest object through all 256 levels.
    root.transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(deepest->transform().position().x, 1.0f);
    // Destroying the root takes everything below it along, the branch and its leaf included, so
    // the world ends up empty.
    world.destroyImmediate(root);
    EXPECT_EQ(world.allObjects().size(), 0u);
}

TEST_F(Objects, LookupsFindActiveObjectsUnlessAsked) {
    GameObject& shown = GameObject::create("truck");
    shown.setTag("Player");
    GameObject& hidden = GameObject::create("hidden");
    hidden.setTag("Player");
    // Added while the object is still active and before childRecorder, which makes it the first
    // result once inactive objects are included.
    auto& hiddenRecorder = hidden.addComponent<Recorder>();
    hidden.setActive(false);
    GameObject& child = GameObject::create("wheel");
    child.transform().setParent(&shown.transform());
    auto& childRecorder = child.addComponent<Recorder>();

    EXPECT_EQ(GameObject::find("truck"), &shown);
    EXPECT_EQ(GameObject::find("hidden"), nullptr);
    EXPECT_EQ(GameObject::find("truck/wheel"), &child);
    EXPECT_EQ(GameObject::findWithTag("Player"), &shown);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(findObjectOfType<Recorder>(), &childRecorder);
    EXPECT_EQ(findObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(findObjectsOfType<Recorder>(true).front(), &hiddenRecorder);
    EXPECT_EQ(shown.getComponentInChildren<Recorder>(), &childRecorder);
    EXPECT_EQ(childRecorder.getComponentInParent<Recorder>(), &childRecorder);
    // The search goes up from "truck" and never down, so the recorder on its child "wheel" is not
    // found.
    EXPECT_EQ(childRecorder.transform().parent()->gameObject().getComponentInParent<Recorder>(), nullptr);
    child.setActive(false);
    EXPECT_EQ(shown.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(shown.getComponentInChildren<Recorder>(true), &childRecorder);
}

TEST_F(Objects, PersistentObjectsSurviveTheirSceneAndAddByTypeName) {
    Scene& level = world.createScene("level");
    // Both objects below are created in the active scene, so level must be made active first.
    // Otherwise destroying it would say nothing about them.
    world.setActiveScene(level);
    GameObject& keeper = GameObject::create("music");
    GameObject& local = GameObject::create("local");
    dontDestroyOnLoad(keeper);
    // The handles can be tested after their object is gone; the plain reference local must not be
    // used once the scene is destroyed.
    Handle<GameObject> keep(keeper), gone(local);
    world.destroyScene(level);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameObject::find("music"), &keeper);
    EXPECT_NE(keeper.addComponent("Recorder"), nullptr);
    Log::clearHistory();
    EXPECT_EQ(keeper.addComponent("NoSuchType"), nullptr);
    EXPECT_EQ(Log::history().at(0).text, "unknown component type \"NoSuchType\" for \"music\"");
}

TEST_F(Objects, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void update() override { throw std::runtime_error("bad data"); }
    };
    GameObject::create("t").addComponent<Thrower>();
    auto& after = GameObject::create("after").addComponent<Recorder>();
    // The journal is shared by all tests. Clearing it here ensures that an "update" entry found
    // later comes from the frame below.
    Recorder::journal().clear();
    Log::clearHistory();
    world.frame(0.02f);
    EXPECT_EQ(after.gameObject().name(), "after");
    EXPECT_FALSE(only("update").empty());
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history()[0].text.find("bad data"), std::string::npos);
}

} // namespace
} // namespace hb::test
