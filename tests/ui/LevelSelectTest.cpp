// The coin-bought level list and the layout chooser of a level scene, on objects made here.
#include "ui/LevelSelect.hpp"
#include "ui/MainMenu.hpp"

#include "../player/FreshRun.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "ui/LevelLoader.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Builds the list by hand in a fresh run. The script reads the store and its fields on the first
// frame, so a test fills the store, calls make() and then frame().
class LevelList : public testing::Test {
protected:
    // Four levels priced 0, 100, 250 and 400 coins.
    LevelSelect& make() {
        GameObject& root = GameObject::create("Level List");
        // The script joins a live object before its fields are filled. That works because no frame
        // runs until make() has returned.
        LevelSelect& list = root.addComponent<LevelSelect>();
        for (int i = 0; i < 4; ++i) {
            list.Locks.emplace_back(&GameObject::create("Lock " + std::to_string(i)));
            list.bestTime.emplace_back(
                &GameObject::create("Best " + std::to_string(i)).addComponent<ui::Text>());
        }
        list.levelValues = {0, 100, 250, 400};
        list.TotalCoins = &GameObject::create("Coins").addComponent<ui::Text>();
        list.Shop = &GameObject::create("Shop");
        list.Shop->setActive(false);
        // The list's own object serves as the menu, so entering a level hides the object the
        // script sits on.
        list.LevelSelectMenu = &root;
        list.CarSelectMenu = &GameObject::create("Vehicles");
        list.CarSelectMenu->setActive(false);
        list.nightMode = &GameObject::create("Night").addComponent<ui::Toggle>();
        return list;
    }
    void frame() { run.world.frame(1.0f / 40.0f); }

    FreshRun run;
};

TEST_F(LevelList, ShowsLocksBestTimesCoinsAndTheNightSwitchFromTheStore) {
    run.store().setInt("Coins", 320);
    run.store().setInt("Level2", 3);
    // Level 2 counts as bought and level 3 does not, although both have an entry in the store.
    run.store().setInt("Level3", 1); // only 3 means bought
    run.store().setFloat("Minutes0", 12);
    run.store().setFloat("Seconds0", 5.5f);
    run.store().setFloat("Minutes1", 1);
    run.store().setFloat("Seconds1", 7.8f);
    run.store().setInt("NightMode", 3);
    LevelSelect& list = make();
    frame();
    EXPECT_EQ(list.TotalCoins->text, "320");
    // A price of 0 does not unlock a level by itself: without a stored 3 the lock stays.
    EXPECT_TRUE(list.Locks[0]->activeSelf());
    EXPECT_FALSE(list.Locks[2]->activeSelf());
    EXPECT_TRUE(list.Locks[3]->activeSelf());
    // Seconds are cut off, not rounded: 5.5 gives 05 and 7.8 gives 07. A level without a stored
    // time shows zeros.
    EXPECT_EQ(list.bestTime[0]->text, "Best Time 12:05");
    EXPECT_EQ(list.bestTime[1]->text, "Best Time 01:07");
    EXPECT_EQ(list.bestTime[2]->text, "Best Time 00:00");
    EXPECT_TRUE(list.nightMode->isOn());
}

TEST_F(LevelList, ATapBuysWhatTheCoinsReachAndASecondTapEntersIt) {
    run.store().setInt("Coins", 250);
    LevelSelect& list = make();
    frame();
    // With 250 coins against a price of 250, this is the limit case: equality is enough, and
    // nothing is left over.
    list.SelectLevel(2); // exactly the price
    EXPECT_EQ(run.store().getInt("Coins"), 0);
    EXPECT_EQ(run.store().getInt("Level2"), 3);
    EXPECT_FALSE(list.Locks[2]->activeSelf());
    EXPECT_EQ(list.TotalCoins->text, "0");
    EXPECT_TRUE(list.LevelSelectMenu->activeSelf()) << "bought, not entered";
    list.SelectLevel(0); // free: bought at once, the balance unchanged
    EXPECT_EQ(run.store().getInt("Level0"), 3);
    EXPECT_EQ(run.store().getInt("Coins"), 0);
    // The balance is 0 by now, so the tap opens the shop and stores nothing.
    list.SelectLevel(1); // 100 coins more than there are
    EXPECT_TRUE(list.Shop->activeSelf());
    EXPECT_EQ(run.store().getInt("Level1"), 0);
    // The same call that bought the level now enters it, because the store already says 3. The
    // level's number is kept for the scene that loads later.
    list.SelectLevel(2);
    EXPECT_TRUE(list.CarSelectMenu->activeSelf());
    EXPECT_FALSE(list.LevelSelectMenu->activeSelf());
    EXPECT_EQ(run.store().getInt("LevelID"), 2);
}

TEST_F(LevelList, TheNightSwitchStoresItsStateAtTheEndOfTheFrame) {
    LevelSelect& list = make();
    frame();
    // The switch is moved before the handler is called, as a tap would do it. The handler alone
    // writes nothing, and the store follows in the next frame.
    list.nightMode->setIsOn(true);
    list.SetNightMode();
    EXPECT_EQ(run.store().getInt("NightMode"), 0);
    frame();
    EXPECT_EQ(run.store().getInt("NightMode"), 3);
}

TEST(LevelLoaderScene, ShowsTheChosenLayoutAtTheRootExceptInMenuAndGarageScenes) {
    struct Case {
        const char* scene;
        bool chosen;
    };
    // The second and third exceptions carry their word in the middle of the name, so the scene is
    // recognised by a part of its name and not by the whole.
    for (const Case& c : {Case{"Canyon", true}, Case{"Menu", false}, Case{"OldGarage2", false},
                          Case{"MainMenuNight", false}}) {
        SCOPED_TRACE(c.scene);
        // A new run for each case keeps scenes, objects and the stored level from reaching the
        // next one.
        FreshRun run;
        run.world.setActiveScene(run.world.createScene(c.scene));
        run.store().setInt("LevelID", 1);
        GameObject& holder = GameObject::create("Layouts");
        holder.transform().setPosition({10, 0, 0});
        LevelLoader& loader = holder.addComponent<LevelLoader>();
        for (int i = 0; i < 2; ++i) {
            GameObject& layout = GameObject::create("Layout " + std::to_string(i));
            // Keeping the local placement puts the layout at (10, 0, 0) + (0, 0, 5). Moving it to
            // the root must not change that world position.
            layout.transform().setParent(&holder.transform(), false);
            layout.transform().setLocalPosition({0, 0, 5});
            layout.setActive(false);
            loader.Levels.emplace_back(&layout);
        }
        run.world.frame(1.0f / 40.0f);
        const GameObject& chosen = *loader.Levels[1];
        EXPECT_EQ(chosen.activeSelf(), c.chosen);
        // One comparison covers both outcomes: a chosen layout has no parent any more, and the
        // others still hang under the holder.
        EXPECT_EQ(chosen.transform().parent() == nullptr, c.chosen);
        EXPECT_EQ(chosen.transform().position(), Vec3(10, 0, 5)) << "where it stood";
        EXPECT_FALSE(loader.Levels[0]->activeSelf());
    }
}

TEST(MainMenuButtons, ASceneThatCannotLoadTakesTheOverlayAwayAndExitEndsTheRun) {
    FreshRun run;
    MainMenu& menu = GameObject::create("Main Menu").addComponent<MainMenu>();
    menu.Loading = &GameObject::create("Loading");
    menu.Loading->setActive(false);
    // No scene of this name exists, so the load fails and the overlay must not stay over the menu.
    // The failure does not end the run either.
    menu.LoadLevel("Nowhere");
    EXPECT_FALSE(menu.Loading->activeSelf());
    EXPECT_FALSE(run.world.quitRequested());
    menu.Exit();
    EXPECT_TRUE(run.world.quitRequested());
}

} // namespace
} // namespace hb::test
