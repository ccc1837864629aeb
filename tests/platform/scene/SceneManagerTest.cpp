/*
 * Drives a SceneManager through immediate, requested and asynchronous loads and unloads, and
 * checks the order of what follows. Hooks and the fixture's own scene listener write to the same
 * journal, so one list shows when objects wake relative to the loaded notification. Requested work
 * is carried out inside World::frame, so those tests step the world by hand and look at the state
 * between frames. Some tests clear the journal midway to compare only what a later step adds.
 */
#include "SceneFixture.hpp"

namespace hb::test {
namespace {

using Journal = std::vector<std::string>;

// Counts the fixed steps it receives. Put on an object that outlives scene loads, it shows how the
// remainder of a step is treated.
class StepCounter : public Behaviour {
    HB_BEHAVIOUR(StepCounter, Behaviour)
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

HB_DEFINE_BEHAVIOUR(StepCounter) {}

class SceneManagement : public SceneFixture {
protected:
    SceneManagement() {
        // Registered before a test adds anything, so its line, such as "loaded Other Additive",
        // comes ahead of what later listeners write.
        scenes.addSceneLoadedListener([](Scene& scene, LoadSceneMode mode) {
            HookJournal::journal().push_back("loaded " + scene.name() + " " + std::string(enumName(mode)));
        });
    }

    // Lists the scenes in the order the manager holds them, which the tests expect to be the order
    // of loading.
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (Scene* s : scenes.loadedScenes()) {
            names.push_back(s->name());
        }
        return names;
    }
};

TEST_F(SceneManagement, LoadedNotificationFollowsCreatedAndEnabledAndPrecedesFirstFrame) {
    ASSERT_NE(scenes.loadSceneNow("Lifecycle"), nullptr);
    EXPECT_EQ(HookJournal::journal(),
              (Journal{"first.awake", "first.onEnable", "second.awake", "second.onEnable", "third.awake",
                       "third.onEnable", "loaded Lifecycle Single"}));
    // With the waking lines gone, the next comparison sees only what the frame itself adds.
    HookJournal::journal().clear();
    world.frame(0.02f);
    EXPECT_EQ(HookJournal::journal(), (Journal{"first.start", "second.start", "third.start"}));
}

TEST_F(SceneManagement, ReferenceToALaterObjectOfTheFileResolves) {
    ASSERT_NE(scenes.loadSceneNow("Lifecycle"), nullptr);
    HookJournal* second = world.find("Second")->getComponent<HookJournal>();
    // The second object comes before the third in the file, so its peer can be resolved only once
    // the later object has been built.
    EXPECT_EQ(second->peer.get(), world.find("Third")->getComponent<HookJournal>());
}

TEST_F(SceneManagement, LoadRequestedInAFrameHappensInThatFramesSceneWork) {
    // This only files the request. True means it was accepted, not that the scene is there.
    ASSERT_TRUE(scenes.loadScene("Lifecycle"));
    EXPECT_TRUE(HookJournal::journal().empty()) << "nothing before the frame's scene work";
    world.frame(0.02f);
    EXPECT_EQ(HookJournal::journal().back(), "loaded Lifecycle Single");
    EXPECT_EQ(scenes.activeScene()->name(), "Lifecycle");
}

TEST_F(SceneManagement, SingleLoadReplacesEveryLoadedSceneButKeepsSurvivors) {
    ASSERT_NE(scenes.loadSceneNow("Other"), nullptr);
    GameObject& survivor = GameObject::create("Survivor");
    world.dontDestroyOnLoad(survivor);
    ASSERT_NE(scenes.loadSceneNow("night city", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Other", "night city"}));
    EXPECT_EQ(scenes.activeScene()->name(), "Other") << "an additive load leaves the active scene";
    // Clears the waking lines of the first two scenes, so the first two entries after the next
    // load must be their destruction.
    HookJournal::journal().clear();

    ASSERT_NE(scenes.loadSceneNow("Lifecycle"), nullptr);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Lifecycle"}));
    EXPECT_EQ(scenes.activeScene()->name(), "Lifecycle");
    EXPECT_EQ(world.find("Other"), nullptr);
    EXPECT_EQ(world.find("Street lamp"), nullptr);
    // The address is compared, so an object made anew under the same name would not pass.
    EXPECT_EQ(world.find("Survivor"), &survivor);
    const Journal& j = HookJournal::journal();
    ASSERT_GE(j.size(), 2u);
    // Which of the two old scenes goes first is left open. Only their going before any waking is
    // fixed.
    EXPECT_TRUE((j[0] == "lamp.onDestroy" && j[1] == "other.onDestroy") ||
                (j[0] == "other.onDestroy" && j[1] == "lamp.onDestroy"))
        << "the old scenes go before the new one wakes";
    EXPECT_EQ(j.back(), "loaded Lifecycle Single");
}

// Whatever was left of a step before the load, the new scene's steps fall as at the start of a run.
TEST_F(SceneManagement, ASingleLoadStartsTheFixedStepsAfresh) {
    GameObject& keeper = GameObject::create("Keeper");
    world.dontDestroyOnLoad(keeper);
    StepCounter& counter = keeper.addComponent<StepCounter>();
    // A fixed step is 0.02 s, so a frame of 0.025 s runs one step and carries 0.005 s over.
    world.frame(0.025f);
    ASSERT_EQ(counter.steps, 1) << "0.005 s of a step left over";
    ASSERT_NE(scenes.loadSceneNow("Other", LoadSceneMode::Additive), nullptr);
    // The carried 0.005 s and this 0.015 s make up a full 0.02 s, so the second step falls here.
    world.frame(0.015f);
    EXPECT_EQ(counter.steps, 2) << "an additive load leaves the steps as they were";
    world.frame(0.025f);
    ASSERT_EQ(counter.steps, 3) << "0.005 s left over again";
    ASSERT_NE(scenes.loadSceneNow("Lifecycle"), nullptr);
    // The single load dropped the carried 0.005 s. This 0.015 s alone is short of a step, where
    // with the remainder it would have made one.
    world.frame(0.015f);
    EXPECT_EQ(counter.steps, 3);
    // Now 0.015 s and 0.005 s counted since the load complete a step.
    world.frame(0.005f);
    EXPECT_EQ(counter.steps, 4);
}

TEST_F(SceneManagement, AsyncLoadReportsProgressAndCompletesInALaterFrame) {
    auto load = scenes.loadSceneAsync("night city", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->progress(), 0.0f);
    // The first frame builds the scene and stops at 0.9. The scene can't be found by name and none
    // of its hooks have run.
    world.frame(0.02f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(scenes.sceneByName("night city"), nullptr);
    EXPECT_TRUE(HookJournal::journal().empty()) << "built but not woken";
    // The second frame activates it: the objects wake, the listeners are told and the progress
    // goes to 1.
    world.frame(0.02f);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.0f);
    ASSERT_NE(scenes.sceneByName("night city"), nullptr);
    EXPECT_EQ(HookJournal::journal(), (Journal{"lamp.awake", "lamp.onEnable", "loaded night city Additive"}));
}

TEST_F(SceneManagement, AsyncLoadWaitsWhileActivationIsHeld) {
    auto load = scenes.loadSceneAsync("Other", LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    // Three frames are more than the two an unheld load needs, so the wait is due to the flag
    // alone.
    for (int i = 0; i < 3; ++i) {
        world.frame(0.02f);
    }
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(scenes.sceneByName("Other"), nullptr);
    load->allowSceneActivation = true;
    world.frame(0.02f);
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(scenes.sceneByName("Other"), nullptr);
}

TEST_F(SceneManagement, AsyncLoadOfABrokenFileFailsWithoutNotification) {
    auto load = scenes.loadSceneAsync("BadTag");
    world.frame(0.02f);
    // A failed load counts as done too, so a caller has to ask failed() as well before using the
    // scene.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(HookJournal::journal().empty());
    // The scene the world began with is still there: a load that fails doesn't unload what it was
    // to replace.
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Untitled"}));
}

TEST_F(SceneManagement, AScenePrefetchedOrLoadedBeforeLoadsAgainTheSame) {
    struct Case {
        const char* what;
        bool prefetched;
        int loads;
    };
    for (const Case& c : {Case{"prefetched", true, 1}, Case{"loaded twice", false, 2},
                          Case{"prefetched, loaded twice", true, 2}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world and manager, so no scene loaded by one case is present in
        // the next.
        World fresh;
        SceneManager manager(fresh, fixtures);
        if (c.prefetched) {
            manager.prefetch("Lifecycle");
        }
        for (int i = 0; i < c.loads; ++i) {
            ASSERT_NE(manager.loadSceneNow("Lifecycle"), nullptr);
            ASSERT_NE(fresh.find("Second"), nullptr);
            // On a second load this also shows that the peer leads to the newly built object and
            // not to one of the scene just replaced.
            EXPECT_EQ(fresh.find("Second")->getComponent<HookJournal>()->peer.get(),
                      fresh.find("Third")->getComponent<HookJournal>());
        }
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(SceneManagement, APrefetchedBrokenOrUnknownSceneFailsAsItsLoadWould) {
    // A failing prefetch writes no error. Each of the two loads below then reports its own, in the
    // order of the calls, which is why the first must name the broken file.
    scenes.prefetch("BadJson");
    scenes.prefetch("NoSuchScene");
    EXPECT_TRUE(errors().empty()) << "the load tells";
    EXPECT_EQ(scenes.loadSceneNow("BadJson"), nullptr);
    EXPECT_EQ(scenes.loadSceneNow("NoSuchScene"), nullptr);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("BadJson.json"), std::string::npos) << errors()[0];
}

TEST_F(SceneManagement, UnloadIsAsynchronousAndOnlyForLoadedScenes) {
    ASSERT_NE(scenes.loadSceneNow("Other"), nullptr);
    ASSERT_NE(scenes.loadSceneNow("night city", LoadSceneMode::Additive), nullptr);
    // A scene that isn't loaded gives null instead of an operation, so the result must be checked
    // before it is used.
    EXPECT_EQ(scenes.unloadSceneAsync("Nothing"), nullptr);
    auto unload = scenes.unloadSceneAsync("night city");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    // The scene can still be found until the frame does its scene work.
    EXPECT_NE(scenes.sceneByName("night city"), nullptr);
    world.frame(0.02f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(scenes.sceneByName("night city"), nullptr);
    EXPECT_EQ(world.find("Street lamp"), nullptr);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Other"}));
}

TEST_F(SceneManagement, ListenerAddedWhileItsSceneWakesHearsThatSceneAndLaterOnes) {
    ASSERT_NE(scenes.loadSceneNow("Listening"), nullptr);
    ASSERT_NE(scenes.loadSceneNow("Other", LoadSceneMode::Additive), nullptr);
    // The manager subscribes in its awake, which runs before the notification, so it hears its own
    // scene. It comes after the fixture's listener because it was added later.
    EXPECT_EQ(HookJournal::journal(), (Journal{"manager.awake", "manager.onEnable", "loaded Listening Single",
                                               "manager heard Listening", "other.awake", "other.onEnable",
                                               "loaded Other Additive", "manager heard Other"}));
}

TEST_F(SceneManagement, ListenerWithAnOwnerStopsWithIt) {
    GameObject& owner = GameObject::create("Owner");
    HookJournal& journal = owner.addComponent<HookJournal>();
    int calls = 0;
    // The component is passed as the owner. The count must stop at 1 once its object is destroyed,
    // though nobody removes the listener by hand.
    scenes.addSceneLoadedListener([&](Scene&, LoadSceneMode) { ++calls; }, &journal);
    ASSERT_NE(scenes.loadSceneNow("Other", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(calls, 1);
    destroyImmediate(owner);
    ASSERT_NE(scenes.loadSceneNow("night city", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneManagement, ListenerMayRemoveItselfAndLoadAnotherScene) {
    int id = 0;
    // The id is captured by reference, because the listener exists before the call returns the
    // number. It is read only when a scene loads, by which time it is set.
    id = scenes.addSceneLoadedListener([&](Scene&, LoadSceneMode) {
        scenes.removeSceneLoadedListener(id);
        // A request, not an immediate load, so the second scene comes in during the next frame and
        // not in the middle of this notification.
        scenes.loadScene("night city", LoadSceneMode::Additive);
    });
    ASSERT_NE(scenes.loadSceneNow("Other"), nullptr);
    world.frame(0.02f);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Other", "night city"}));
}

TEST_F(SceneManagement, NewObjectsGoToTheActiveScene) {
    ASSERT_NE(scenes.loadSceneNow("Other"), nullptr);
    ASSERT_NE(scenes.loadSceneNow("night city", LoadSceneMode::Additive), nullptr);
    // The additive load left "Other" active, so new objects would go there without this call.
    scenes.setActiveScene(*scenes.sceneByName("night city"));
    EXPECT_EQ(GameObject::create("Fresh").scene(), scenes.sceneByName("night city"));
}

} // namespace
} // namespace hb::test
