/*
 * Checks when behaviours get their hooks from waking to destruction, and when handles to them
 * become empty. Objects are mostly built unattached, where no hook runs, and then attached to the
 * world's active scene, which wakes them; world.frame() then brings start and the per-frame hooks.
 * Recorder behaviours write each call to a shared journal, and a test can give them an action to
 * run inside a named hook. Tests clear the journal once the setup is done, so that the comparison
 * covers just the step in question.
 */
#include "Recorder.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { Recorder::journal().clear(); }

    // The object gets its parent and its Recorder while unattached, so a whole tree can be put
    // together before any hook runs. The caller has to attach the root.
    Recorder& make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = GameObject::createUnattached(name);
        if (parent != nullptr) {
            o.transform().setParent(&parent->transform(), false);
        }
        return o.addComponent<Recorder>();
    }

    World world;
};

TEST_F(Lifecycle, ObjectTreeWakesThenStartsBeforeItsFirstFrame) {
    Recorder& root = make("root");
    Recorder& child = make("child", &root.gameObject());
    make("grandchild", &child.gameObject());
    EXPECT_TRUE(Recorder::journal().empty()) << "unattached objects get no hooks";

    world.attach(root.gameObject(), *world.activeScene());
    // Waking goes object by object, parent before child: an object's awake and onEnable both run
    // before its child's awake.
    EXPECT_EQ(Recorder::journal(), (Journal{"root.awake", "root.onEnable", "child.awake", "child.onEnable",
                                            "grandchild.awake", "grandchild.onEnable"}));
    Recorder::journal().clear();
    world.frame(0.02f);
    // The frame goes phase by phase instead: each hook runs for the whole tree before the next
    // hook begins. Start comes ahead of even the first fixedUpdate, and 0.02 s gives one fixed
    // step here.
    EXPECT_EQ(Recorder::journal(),
              (Journal{"root.start", "child.start", "grandchild.start", "root.fixedUpdate",
                       "child.fixedUpdate", "grandchild.fixedUpdate", "root.update", "child.update",
                       "grandchild.update", "root.lateUpdate", "child.lateUpdate", "grandchild.lateUpdate"}));
}

TEST_F(Lifecycle, ActivationAndEnabledFlagsDriveTheHooks) {
    struct Case {
        const char* what;
        std::function<void(Recorder& parent, Recorder& child)> act;
        Journal expected;
    };
    // Disabling a behaviour concerns that behaviour alone, while deactivating its object reaches
    // down to the children. Destroying an object runs onDisable through the whole tree before the
    // first onDestroy.
    const std::vector<Case> cases = {
        {"deactivate parent",
         [](Recorder& p, Recorder&) { p.gameObject().setActive(false); },
         {"parent.onDisable", "child.onDisable"}},
        {"disable behaviour", [](Recorder& p, Recorder&) { p.setEnabled(false); }, {"parent.onDisable"}},
        {"deactivate, reactivate",
         [](Recorder& p, Recorder&) {
             p.gameObject().setActive(false);
             p.gameObject().setActive(true);
         },
         {"parent.onDisable", "child.onDisable", "parent.onEnable", "child.onEnable"}},
        {"inactive child stays asleep when parent toggles",
         [](Recorder& p, Recorder& c) {
             // The child's own flag is now off, so switching the parent off and on brings it no
             // further hooks.
             c.gameObject().setActive(false);
             p.gameObject().setActive(false);
             p.gameObject().setActive(true);
         },
         {"child.onDisable", "parent.onDisable", "parent.onEnable"}},
        {"destroy immediate",
         [](Recorder& p, Recorder&) { destroyImmediate(p.gameObject()); },
         {"parent.onDisable", "child.onDisable", "parent.onDestroy", "child.onDestroy"}},
        {"disabled behaviour is destroyed without disable",
         [](Recorder& p, Recorder&) {
             // Already disabled, so destroying it must not bring a second onDisable. The child is
             // untouched, as a behaviour is destroyed here and not its object.
             p.setEnabled(false);
             destroyImmediate(p);
         },
         {"parent.onDisable", "parent.onDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder& parent = make("parent");
        Recorder& child = make("child", &parent.gameObject());
        world.attach(parent.gameObject(), *world.activeScene());
        // Takes care of start, which would otherwise turn up in the expected hooks of the cases.
        world.frame(0.01f);
        Recorder::journal().clear();
        c.act(parent, child);
        EXPECT_EQ(lifecycleOnly(), c.expected);
        if (parent.alive()) {
            destroyImmediate(parent.gameObject());
        }
        Recorder::journal().clear();
    }
}

TEST_F(Lifecycle, ObjectFirstActivatedLaterWakesThen) {
    GameObject& o = GameObject::create("late");
    // Switched off before the component is added, so the Recorder doesn't wake on arrival.
    o.setActive(false);
    o.addComponent<Recorder>();
    world.frame(0.01f);
    EXPECT_TRUE(Recorder::journal().empty());
    o.setActive(true);
    world.frame(0.01f);
    EXPECT_EQ(lifecycleOnly(), (Journal{"late.awake", "late.onEnable", "late.start"}));
}

// Start is put off, not lost: it waits through a frame while disabled, then runs in the first
// frame after enabling and not again in the second.
TEST_F(Lifecycle, BehaviourDisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    GameObject& o = GameObject::create("waiting");
    o.addComponent<Recorder>().setEnabled(false);
    world.frame(0.01f);
    EXPECT_EQ(only("start"), Journal{});
    o.getComponent<Recorder>()->setEnabled(true);
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_EQ(only("start"), (Journal{"waiting.start"}));
}

TEST_F(Lifecycle, ObjectsCreatedInsideHooksStartBeforeTheirFirstUpdate) {
    Recorder& spawner = make("spawner");
    // Runs in the middle of the first frame. The new object wakes at once, but its start and first
    // update wait for the second frame.
    spawner.actions["update"] = [](Recorder&) { GameObject::create("spawned").addComponent<Recorder>(); };
    world.attach(spawner.gameObject(), *world.activeScene());
    world.frame(0.01f);
    EXPECT_EQ(only("update"), (Journal{"spawner.update"})) << "no update before its start";
    world.frame(0.01f);
    // The spawner updates twice, yet a single spawned object is expected, so the action must take
    // effect the first time only.
    Journal expected = {"spawner.awake", "spawner.onEnable", "spawner.start",
                        "spawned.awake", "spawned.onEnable", "spawned.start"};
    EXPECT_EQ(lifecycleOnly(), expected);
    EXPECT_EQ(only("update"), (Journal{"spawner.update", "spawner.update", "spawned.update"}));
}

// An object may destroy itself from within its own hook, at once or deferred. Whichever hook it
// is, onDestroy must run exactly once and the handles must end up empty.
TEST_F(Lifecycle, DestroyingFromInsideHooks) {
    struct Case {
        const char* hook;
        bool immediate;
    };
    for (Case c : {Case{"awake", false}, Case{"start", false}, Case{"update", false}, Case{"update", true},
                   Case{"lateUpdate", true}, Case{"onEnable", true}}) {
        SCOPED_TRACE(std::string(c.hook) + (c.immediate ? " immediate" : " deferred"));
        Recorder::journal().clear();
        Recorder& self = make("self");
        // Taken before attaching, since with onEnable and an immediate destroy the object dies
        // inside attach(). After that only the handles may be asked, not self.
        Handle<Recorder> handle(self);
        Handle<GameObject> object(self.gameObject());
        bool immediate = c.immediate;
        // Captured by value, so the stored action doesn't depend on a local variable of the loop.
        self.actions[c.hook] = [immediate](Recorder& r) {
            if (immediate) {
                destroyImmediate(r.gameObject());
            } else {
                destroy(r.gameObject());
            }
        };
        world.attach(self.gameObject(), *world.activeScene());
        world.frame(0.01f);
        world.frame(0.01f);
        EXPECT_FALSE(handle);
        EXPECT_FALSE(object);
        auto destroyed = only("onDestroy");
        EXPECT_EQ(destroyed, (Journal{"self.onDestroy"}));
    }
}

// destroy() merely marks the object: b finishes the frame's remaining hooks and is gone by the
// time frame() returns.
TEST_F(Lifecycle, DeferredDestructionWaitsForTheEndOfTheFrame) {
    Recorder& a = make("a");
    Recorder& b = make("b");
    world.attach(a.gameObject(), *world.activeScene());
    world.attach(b.gameObject(), *world.activeScene());
    Handle<GameObject> doomed(b.gameObject());
    a.actions["update"] = [&b](Recorder&) { destroy(b.gameObject()); };
    world.frame(0.01f);
    EXPECT_FALSE(doomed);
    // b still ran its hooks of the frame in which it was destroyed.
    EXPECT_EQ(only("lateUpdate"), (Journal{"a.lateUpdate", "b.lateUpdate"}));
}

TEST_F(Lifecycle, DestroyAfterADelayRunsOnScaledTime) {
    GameObject& o = GameObject::create("timed");
    Handle<GameObject> handle(o);
    destroy(o, 1.0f);
    world.setTimeScale(0.0f);
    // 100 x 0.05 s is 5 s of real frame time but 0 s of scaled time, so the 1 s delay hasn't
    // moved.
    for (int i = 0; i < 100; ++i) {
        world.frame(0.05f);
    }
    EXPECT_TRUE(handle) << "time scale 0 holds the delay";
    world.setTimeScale(1.0f);
    // 19 x 0.05 = 0.95 s, just short of the delay. The last step of 0.06 s brings it to 1.01 s,
    // clear of rounding that could leave a sum of 0.05 steps slightly under 1.
    for (int i = 0; i < 19; ++i) {
        world.frame(0.05f);
    }
    EXPECT_TRUE(handle);
    world.frame(0.06f);
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, HandlesOfComponentsAndChildrenEmptyWithTheirObject) {
    Recorder& parent = make("parent");
    Recorder& child = make("child", &parent.gameObject());
    world.attach(parent.gameObject(), *world.activeScene());
    // A handle through the base type has to empty just like one of the exact type.
    Handle<Behaviour> childBehaviour(child);
    Handle<GameObject> childObject(child.gameObject());
    Handle<Recorder> parentBehaviour(parent);
    // Removes the behaviour alone; its object and the child live on until the object itself is
    // destroyed, which takes the child along.
    destroyImmediate(parent);
    EXPECT_FALSE(parentBehaviour);
    EXPECT_TRUE(childBehaviour);
    EXPECT_EQ(parent.gameObject().getComponent<Recorder>(), nullptr);
    destroyImmediate(parent.gameObject());
    EXPECT_FALSE(childBehaviour);
    EXPECT_FALSE(childObject);
    // The destroyed behaviours must have left nothing behind that a later frame would still call.
    world.frame(0.01f);
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachRunningBehaviours) {
    struct Pausable : Recorder {
        std::vector<bool> pauses;
        int quits = 0;
        void onApplicationPause(bool paused) override { pauses.push_back(paused); }
        void onApplicationQuit() override { ++quits; }
    };
    auto& p = GameObject::create("p").addComponent<Pausable>();
    // Gets the behaviour running first, as the messages are meant for running ones.
    world.frame(0.01f);
    // These reach the behaviour during the call: the results are checked with no further frame in
    // between.
    world.sendApplicationPause(true);
    world.sendApplicationPause(false);
    world.sendApplicationQuit();
    EXPECT_EQ(p.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(p.quits, 1);
}

} // namespace
} // namespace hb::test
