/*
 * Checks which per-frame hooks a behaviour type is listed for, and how world.frame() walks those
 * lists while behaviours are switched on, switched off or destroyed. A type's info carries a mask
 * of the hooks it overrides. The order of calls is read from the journal, in which the Recorder
 * behaviours write entries such as "a.update". That journal is shared by the tests, so it is
 * cleared before each part that is to be checked.
 */
#include "Recorder.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using Journal = std::vector<std::string>;

class OnlyUpdates : public Behaviour {
    HB_BEHAVIOUR(OnlyUpdates, Behaviour)
public:
    void update() override {}
};
HB_DEFINE_BEHAVIOUR(OnlyUpdates) {}

// Inherits its base's hook and adds one, declared where the type macro leaves it private.
class PrivateGui : public OnlyUpdates {
    HB_BEHAVIOUR(PrivateGui, OnlyUpdates)
    void onGui() override {}
};
HB_DEFINE_BEHAVIOUR(PrivateGui) {}

// Overrides a hook, but awake is not run per frame, so the type's mask stays 0.
class NoHooks : public Behaviour {
    HB_BEHAVIOUR(NoHooks, Behaviour)
public:
    void awake() override {}
};
HB_DEFINE_BEHAVIOUR(NoHooks) {}

TEST(FrameHooks, ATypeIsOnTheListsOfTheHooksItOrABaseOverrides) {
    struct Case {
        const TypeInfo& type;
        // FrameHook bits joined with |. PrivateGui, for instance, has Update from its base and
        // OnGui of its own.
        unsigned hooks;
    };
    for (const Case& c : {
             Case{Behaviour::staticType(), 0u},
             Case{NoHooks::staticType(), 0u},
             Case{OnlyUpdates::staticType(), FrameHook::Update},
             Case{PrivateGui::staticType(), FrameHook::Update | FrameHook::OnGui},
             Case{Recorder::staticType(), FrameHook::FixedUpdate | FrameHook::Update | FrameHook::LateUpdate},
         }) {
        EXPECT_EQ(c.type.frameHooks, c.hooks) << c.type.name;
    }
}

class FrameHookLists : public ::testing::Test {
protected:
    void SetUp() override { Recorder::journal().clear(); }

    // Running recorders "a", "b", "c", made in that order.
    void makeThree() {
        for (const char* name : {"a", "b", "c"}) {
            recorders.push_back(&GameObject::create(name).addComponent<Recorder>());
        }
        // Gets the first-frame hooks such as start out of the way, so the journal begins empty
        // with the three already running.
        world.frame(0.01f);
        Recorder::journal().clear();
    }

    World world;
    // Not owned: the objects belong to the world, and an entry dangles once its object is
    // destroyed.
    std::vector<Recorder*> recorders;
};

// Re-enabling must put a behaviour back in its old place. Here b returns before a, so appending to
// the end of the list would give c, b, a.
TEST_F(FrameHookLists, HooksRunInCreationOrderWhateverWasToggledInBetween) {
    makeThree();
    recorders[0]->setEnabled(false);
    recorders[1]->gameObject().setActive(false);
    // A frame with a and b switched off, so that both have really missed a walk before they
    // return.
    world.frame(0.01f);
    recorders[1]->gameObject().setActive(true);
    recorders[0]->setEnabled(true);
    Recorder::journal().clear();
    world.frame(0.01f);
    EXPECT_EQ(only("update"), (Journal{"a.update", "b.update", "c.update"}));
}

// The middle recorder b makes the changes, so a has already had its turn and c is still to come.
// Whether a behaviour runs is settled when the walk gets to it: a change to c counts in the same
// frame, a change to a from the next one.
TEST_F(FrameHookLists, ChangesMadeByAHookDuringTheWalk) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Recorder*>&)> before; // before the frame
        std::function<void(std::vector<Recorder*>&)> inB;    // in b's update
        Journal updates;                                     // of that frame
        Journal nextUpdates;                                 // of the frame after
    };
    const std::vector<Case> cases = {
        {"a behaviour ahead is disabled: skipped",
         {},
         [](auto& r) { r[2]->setEnabled(false); },
         {"a.update", "b.update"},
         {"a.update", "b.update"}},
        {"a behaviour behind is disabled: it had its turn",
         {},
         [](auto& r) { r[0]->setEnabled(false); },
         {"a.update", "b.update", "c.update"},
         {"b.update", "c.update"}},
        {"a behaviour ahead is enabled: its turn comes",
         [](auto& r) { r[2]->setEnabled(false); },
         [](auto& r) { r[2]->setEnabled(true); },
         {"a.update", "b.update", "c.update"},
         {"a.update", "b.update", "c.update"}},
        {"a behaviour behind is enabled: from the next frame",
         [](auto& r) { r[0]->setEnabled(false); },
         [](auto& r) { r[0]->setEnabled(true); },
         {"b.update", "c.update"},
         {"a.update", "b.update", "c.update"}},
        {"the hook disables itself and one ahead, then enables that one again",
         {},
         [](auto& r) {
             // Disabling itself doesn't undo b's current turn, and c, off and on again before the
             // walk gets there, still runs once. The next frame lacks just b.
             r[1]->setEnabled(false);
             r[2]->setEnabled(false);
             r[2]->setEnabled(true);
         },
         {"a.update", "b.update", "c.update"},
         {"a.update", "c.update"}},
        {"a behaviour ahead is destroyed at once",
         {},
         [](auto& r) { destroyImmediate(r[2]->gameObject()); },
         {"a.update", "b.update"},
         {"a.update", "b.update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeThree();
        // Cases that need no preparation leave this function empty, and calling an empty
        // std::function would throw.
        if (c.before) {
            c.before(recorders);
            // Lets the preparation settle in a frame of its own, whose entries are cleared below.
            world.frame(0.01f);
        }
        recorders[1]->actions["update"] = [&](Recorder&) { c.inB(recorders); };
        Recorder::journal().clear();
        world.frame(0.01f);
        EXPECT_EQ(only("update"), c.updates);
        Recorder::journal().clear();
        world.frame(0.01f);
        EXPECT_EQ(only("update"), c.nextUpdates);
        for (const char* name : {"a", "b", "c"}) {
            // Looked up by name rather than through the recorders, because a case may already have
            // destroyed one of them.
            if (GameObject* left = world.find(name)) {
                destroyImmediate(*left);
            }
        }
        // makeThree() appends, so old entries would leave the next case's indices 0 to 2 pointing
        // at destroyed recorders.
        recorders.clear();
        world.frame(0.01f);
    }
}

// Without the type macro, Drawing has the type info of NoHooks, whose mask is 0. Going by that
// mask would mean onGui never ran, yet it must run once in each of the two frames.
TEST_F(FrameHookLists, ASubclassWithoutATypeOfItsOwnGetsEveryHook) {
    struct Drawing : NoHooks {
        int guis = 0;
        void onGui() override { ++guis; }
    };
    auto& drawing = GameObject::create("drawing").addComponent<Drawing>();
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_EQ(drawing.guis, 2);
}

} // namespace
} // namespace hb::test
