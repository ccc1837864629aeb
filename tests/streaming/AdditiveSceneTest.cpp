/*
 * Checks how sections of the world are loaded, swapped and remembered as the truck reaches loader
 * volumes. start() sets up the game state before it adds the scene manager, and the tests then
 * call a loader's trigger by hand and run frames until the requested sections have joined. Two
 * lists are compared throughout: the scenes really loaded, and the saved names that free roam
 * writes to the preferences. They can differ, since the bridges are loaded but never counted, and
 * outside normal free roam the saved list stands still.
 */
#include "gamecore/GameCore.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "player/PlayerModel.hpp"
#include "streaming/AdditiveSceneLoader.hpp"
#include "streaming/AdditiveSceneManager.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

using Names = std::vector<std::string>;

struct Streaming : ::testing::Test {
    // Optional so that start() can build a new core for each case within one test.
    std::optional<GameCore> core;
    World world;
    // The scene manager refers to the world, so it must be declared after it. Its scenes come from
    // fixtures in the source tree.
    SceneManager scenes{world, std::filesystem::path(HB_SOURCE_DIR) / "tests/streaming/fixtures"};
    BoxCollider* truck = nullptr;

    // `settle`: frames run after, in which the sections asked for join the world.
    void start(Level::GameType type, const std::string& concreteScene, bool testDrive = false,
               int settle = 3) {
        // Preferences are static, so the installed store is dropped before the core is built;
        // otherwise a section saved earlier could satisfy or spoil a later check.
        PreferenceStore::setCurrent(nullptr);
        core.emplace();
        auto level = std::make_shared<Level>("Test", type, "StartingScene");
        GameManager::instance().setCurrentLevel(level);
        // The scene name and the test drive flag must be in place before the AdditiveSceneManager
        // below is added, since they decide what it loads and saves.
        GameManager::instance().concreteScene = concreteScene;
        GameManager::instance().testDrive = testDrive;
        GameObject::create("Streaming").addComponent<AdditiveSceneManager>();
        GameObject& player = GameObject::create("Truck");
        player.setTag("Player");
        truck = &player.addComponent<BoxCollider>();
        // With a settle of 0 the first sections are still on their way when start() returns.
        frames(settle);
    }
    // A frame is 0.02 s, so the usual three frames take 0.06 s of game time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.frame(0.02f);
        }
    }
    Names loaded() const {
        Names names;
        for (Scene* s : scenes.loadedScenes()) {
            names.push_back(s->name());
        }
        return names;
    }
    // The names are set after the component is added and are read when the trigger fires, so a
    // test may change them between two passes.
    AdditiveSceneLoader& loader(const std::string& load, const std::string& unload) {
        auto& l = GameObject::create("Loader").addComponent<AdditiveSceneLoader>();
        l.SceneToLoad = load;
        l.SceneToUnload = unload;
        return l;
    }
    // Returns a copy, so a list taken earlier does not change with later loads.
    static Names saved() { return AdditiveSceneManager::Instance()->savedScenes; }
};

TEST_F(Streaming, TheConcreteSceneLoadsWithTheBridgesWhichAreNotCounted) {
    start(Level::GameType::Racing, "Mountains");
    EXPECT_EQ(loaded(), (Names{"Untitled", "Mountains", "Bridges"}));
    EXPECT_EQ(saved(), Names{"Mountains"});
}

TEST_F(Streaming, InFreeRoamALoaderSwapsSectionsAndAPauseSavesThem) {
    start(Level::GameType::Free, "Mountains");
    AdditiveSceneLoader& gate = loader("Valley", "Mountains");
    gate.onTriggerEnter(*truck);
    frames(3);
    EXPECT_EQ(saved(), Names{"Valley"});
    EXPECT_EQ(loaded(), (Names{"Untitled", "Bridges", "Valley"}));
    // A pause is what writes the saved list to the preferences here; the swap alone is not checked
    // to do so.
    world.sendApplicationPause(true);
    EXPECT_EQ(PreferenceStore::current().getString("SceneName"), "Valley");

    // Back through the same gate within 4 s: unloads again, loads nothing.
    gate.SceneToUnload = "Valley";
    gate.SceneToLoad = "Mountains";
    // Only 0.06 s has passed since the first pass, so Valley is unloaded but Mountains is not
    // loaded. That leaves the saved list empty, and the next pause must keep the older entry.
    gate.onTriggerEnter(*truck);
    frames(3);
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(loaded(), (Names{"Untitled", "Bridges"}));
    world.sendApplicationPause(true);
    EXPECT_EQ(PreferenceStore::current().getString("SceneName"), "Valley") << "an empty list is never saved";
}

TEST_F(Streaming, ALoadedSectionIsNotLoadedOrCountedTwice) {
    start(Level::GameType::Free, "Mountains");
    loader("Mountains", "").onTriggerEnter(*truck);
    frames(3);
    EXPECT_EQ(saved(), Names{"Mountains"});
    EXPECT_EQ(loaded(), (Names{"Untitled", "Mountains", "Bridges"}));
}

TEST_F(Streaming, ASectionOnItsWayIsNotLoadedOrCountedTwice) {
    // A truck resuming its drive on a loader's volume, before the saved sections have joined.
    start(Level::GameType::Free, "Mountains", false, 0);
    // Mountains has been requested by start() but has not joined yet, so a check against the
    // loaded scenes alone would miss it and load it again.
    loader("Mountains", "").onTriggerEnter(*truck);
    // Two loaders asking for the next section in one frame.
    loader("Valley", "").onTriggerEnter(*truck);
    loader("Valley", "").onTriggerEnter(*truck);
    frames(3);
    EXPECT_EQ(saved(), (Names{"Mountains", "Valley"}));
    EXPECT_EQ(loaded(), (Names{"Untitled", "Mountains", "Bridges", "Valley"}));
}

TEST_F(Streaming, OnlyFreeRoamOutsideATestDriveWritesTheSavedSections) {
    struct Case {
        Level::GameType type;
        bool testDrive;
    };
    // Each case breaks one of the two conditions: a contract that is no test drive, and free roam
    // during a test drive.
    for (const Case& c : {Case{Level::GameType::Contract, false}, Case{Level::GameType::Free, true}}) {
        SCOPED_TRACE(c.testDrive);
        start(c.type, "Mountains", c.testDrive);
        loader("Valley", "Mountains").onTriggerEnter(*truck);
        frames(3);
        EXPECT_EQ(loaded(), (Names{"Untitled", "Bridges", "Valley"})) << "the world still streams";
        // Valley has replaced Mountains in the world, yet the saved list keeps its starting entry.
        EXPECT_EQ(saved(), Names{"Mountains"});
        // Even a direct request to save must write nothing in these modes.
        AdditiveSceneManager::Instance()->saveCurrentSceneNames();
        EXPECT_FALSE(PreferenceStore::current().hasKey("SceneName"));
        // start() does not rebuild the world, so the sections of this case are removed to let the
        // next one begin with the untitled scene.
        for (Scene* s : scenes.loadedScenes()) {
            if (s->name() != "Untitled") {
                world.destroyScene(*s);
            }
        }
    }
}

} // namespace
} // namespace hb::test
