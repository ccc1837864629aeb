/*
 * Checks how Survivor keeps one Keeper across single loads and what becomes of later copies.
 * Keeper claims the shared slot in its awake and names Marker as a part of itself, so an object
 * holding just those two may be carried over or removed whole. An object with other components or
 * children is shared: the Keeper then leaves the rest of it alone, and an error names what stood
 * in the way.
 */
#include "SceneFixture.hpp"

#include <algorithm>

namespace hb::test {
namespace {

class Survivors : public SceneFixture {
protected:
    // The slot is static and outlives a test's world, so an earlier test's Keeper must not count
    // as the first one here.
    Survivors() { Keeper::one.reset(); }

    // Loads the scene in place of every other, as a level change does, and lets the frame end.
    void load(const char* scene) {
        // A failed assertion leaves only this helper. The test that called it goes on.
        ASSERT_NE(scenes.loadSceneNow(scene), nullptr);
        world.frame(0.02f);
    }

    std::size_t objectsNamed(std::string_view name) const {
        const std::vector<GameObject*> all = world.allObjects();
        return std::count_if(all.begin(), all.end(), [&](GameObject* o) { return o->name() == name; });
    }

    bool errorNaming(std::string_view a, std::string_view b) const {
        const std::vector<std::string> all = errors();
        // Both texts must stand in the same error, so two unrelated messages can't satisfy it
        // together.
        return std::any_of(all.begin(), all.end(), [&](const std::string& e) {
            return e.find(a) != std::string::npos && e.find(b) != std::string::npos;
        });
    }
};

TEST_F(Survivors, TheFirstLivesThroughLoadsAndACopyTakesOnlyItsOwnObject) {
    load("Keepers");
    Keeper* first = Keeper::one.get();
    ASSERT_NE(first, nullptr);
    // The claim moved the object to the persistent scene, which single loads don't empty.
    EXPECT_EQ(first->gameObject().scene(), &world.persistentScene());
    load("Keepers");
    EXPECT_EQ(Keeper::one.get(), first);
    EXPECT_EQ(world.findObjectsOfType<Keeper>(true).size(), 1u);
    EXPECT_EQ(objectsNamed("Keeper"), 1u) << "the copy's object went, with its marker";
    EXPECT_EQ(world.findObjectsOfType<Marker>(true).size(), 1u);
    ASSERT_EQ(objectsNamed("Controller"), 1u);
    EXPECT_NE(world.find("Controller")->getComponent<HookJournal>(), nullptr) << "the new scene is whole";
    EXPECT_TRUE(errors().empty());
}

TEST_F(Survivors, ACopyOnASharedObjectRemovesOnlyItself) {
    load("Keepers");
    Keeper* first = Keeper::one.get();
    load("SharedKeeper");
    EXPECT_EQ(Keeper::one.get(), first);
    EXPECT_EQ(world.findObjectsOfType<Keeper>(true).size(), 1u);
    GameObject* controller = world.find("Controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->getComponent<HookJournal>(), nullptr);
    // The child is still there, so the copy took neither its object nor anything below it.
    EXPECT_EQ(controller->transform().childCount(), 1);
    EXPECT_TRUE(errorNaming("\"Controller\"", "HookJournal")) << ::testing::PrintToString(errors());
}

TEST_F(Survivors, AFirstOneOnASharedObjectStaysWithItsScene) {
    load("SharedKeeper");
    EXPECT_NE(Keeper::one.get(), nullptr) << "it serves its own scene";
    EXPECT_TRUE(errorNaming("\"Controller\"", "the child \"Gauge\"")) << ::testing::PrintToString(errors());
    load("SharedKeeper");
    EXPECT_EQ(objectsNamed("Controller"), 1u) << "the first controller was not carried along";
    ASSERT_NE(Keeper::one.get(), nullptr);
    // The first Keeper went with its scene, which left the slot free for the one in the newly
    // loaded scene.
    EXPECT_EQ(&Keeper::one.get()->gameObject(), world.find("Controller")) << "the new scene's one took over";
    EXPECT_NE(world.find("Controller")->getComponent<HookJournal>(), nullptr);
}

} // namespace
} // namespace hb::test
