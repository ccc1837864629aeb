/*
 * Plays levels through the one GameManager without a level scene and checks what a start, a win, a
 * loss and a step to the next level leave in the manager, the player model, the registry, the
 * preferences and the analytics. A test picks a level by its catalogue index, starts it, then ends
 * it with doWinAction, enterPositionEvent or doDeathAction. The expected sums follow from the
 * prices, good times and limits in catalogueFixture, so a change there moves the numbers here.
 * These objects are shared, so later steps of a test build on what earlier ones left.
 */
#include "GameFlowFixture.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/ui/Text.hpp"
#include "services/MusicScript.hpp"
#include "services/NativeController.hpp"
#include "support/TempDir.hpp"
#include "ui/GameMenuManager.hpp"
#include "vehicle/TruckController.hpp"

namespace hb::test {
namespace {

// Adds a win page and a shortcut to a won level. Tests that skip addMenu win with no menu in the
// scene, so the win has to work without a page to fill.
class GameManagerTest : public GameFlowTest {
protected:
    // The in-game menu with the win page's items: each reward text sits on a child of its item,
    // and its row is the item's parent.
    struct WinPageItems {
        // These pointers own nothing; they refer to objects in the world, which must stay alive
        // while a test reads them.
        GameObject* experienceRow;
        GameObject* moneyRow;
        ui::Text* experience;
        ui::Text* money;
        ui::Text* message;
    };
    WinPageItems addMenu() {
        GameMenuManager& manager = GameObject::create("Menu").addComponent<GameMenuManager>();
        WinPageItems items{};
        // Builds the chain row, item, value and hands back its two ends through the reference
        // parameters. Only the item goes into the manager's list, so the row can be reached from
        // it only as its parent and the text only as its child.
        const auto rewardItem = [&](const char* name, GameObject*& row, ui::Text*& text) {
            row = &GameObject::create(std::string(name) + " row");
            GameObject& item = GameObject::create(name);
            GameObject& value = GameObject::create("Value");
            item.transform().setParent(&row->transform());
            value.transform().setParent(&item.transform());
            text = &value.addComponent<ui::Text>();
            manager.simpleUI_items.push_back(&item);
        };
        // Both reward items are built alike, so besides their place in the list only the object's
        // name tells which of them shows experience and which money.
        rewardItem("ExperienceChangeDisplay", items.experienceRow, items.experience);
        rewardItem("MoneyChangeDisplay", items.moneyRow, items.money);
        GameObject& message = GameObject::create("LevelWinMessage");
        items.message = &message.addComponent<ui::Text>();
        // Starts with a text of its own, so that the empty message expected after a first win
        // proves that the win cleared it.
        items.message->text = "old message";
        manager.simpleUI_items.push_back(&message);
        return items;
    }

    // Wins a level with the clock at timeLeft. The clock is set after the start because the start
    // itself sets it, to 120 on the offroad level. There 50 earns one star, 70 two, and 100 or 120
    // three; the racing levels without a time limit earn three at 0.
    void win(int level, float timeLeft) {
        startLevel(level);
        game().timerTime = timeLeft;
        game().doWinAction();
    }
};

// Dirties each field first, as a level that has just ended would leave it, so that a reset the
// start forgets shows up as a stale value.
TEST_F(GameManagerTest, TheLevelStartResetsTheLevelAndReportsIt) {
    Time::setTimeScale(0);
    game().isGameFinished = true;
    game().isWin = true;
    game().failureReason = "TIME PASSED";
    game().checkPointInfo = "3/4";
    game().gameInfo = "info";
    startLevel(offroadLevel);
    EXPECT_EQ(Time::targetFrameRate(), 40);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(game().isGameFinished);
    EXPECT_FALSE(game().isWin);
    EXPECT_EQ(game().failureReason, "");
    EXPECT_EQ(game().checkPointInfo, "");
    EXPECT_EQ(game().gameInfo, "");
    // 120 is the offroad level's gameTimeLimit: the clock of a level with a limit starts at the
    // full limit.
    EXPECT_FLOAT_EQ(game().timerTime, 120);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Man TGX");
    // The event ends in the catalogue index, here 0. It is alone in the list because the fixture's
    // constructor has cleared what creating the player model sent.
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Level Start Man TGX 0"});
}

TEST_F(GameManagerTest, TheLevelStartPausesTheMusic) {
    // Created unattached so that the clip and playOnAwake are in place before the object enters
    // the world; attaching it then starts the music.
    GameObject& music = GameObject::createUnattached("Music");
    AudioSource& source = music.addComponent<AudioSource>();
    source.setClip(AudioClip::load("assets/sounds/music.wav"));
    source.playOnAwake = true;
    music.addComponent<MusicScript>();
    run.world.attach(music, *run.world.activeScene());
    // Without music playing beforehand, the check for a pause would say nothing about the level
    // start.
    ASSERT_TRUE(source.isPlaying());
    startLevel(racingLevel);
    EXPECT_TRUE(source.isPaused());
}

// The level's vehicle wins over the one chosen before, both in the registry and in the stored
// preference, so the choice of Ford F550 is gone after the start.
TEST_F(GameManagerTest, ALevelPlaysWithItsOwnVehicle) {
    Registry::setSelectedVehicle("Ford F550");
    startLevel(contractLevel);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Daf XF105");
    EXPECT_EQ(store().getString("Memory_SelectedVehicleName"), "Daf XF105");
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Level Start Daf XF105 3"});
}

// No level is set here, so awakeGame has to supply one. Its id and itemIndex of -1 mark it as
// outside the catalogue, and with no vehicle selected it falls back to the Mack DM600.
TEST_F(GameManagerTest, WithoutALevelTheFreeRoamLevelIsBuiltWithTheDefaultCar) {
    game().awakeGame();
    const Level& level = game().getCurrentLevel();
    EXPECT_EQ(level.name, "Test drive");
    EXPECT_EQ(level.gameType(), "free");
    EXPECT_EQ(level.scene, "StartingScene");
    EXPECT_EQ(level.itemIndex, -1);
    EXPECT_FLOAT_EQ(level.minItemPercent, 30);
    EXPECT_EQ(level.id(), -1);
    EXPECT_EQ(level.vehicle, "Mack DM600");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Mack DM600");
    EXPECT_TRUE(analyticsNames().empty()) << "free roam sends no level start";
    EXPECT_FALSE(game().isTimeTrackerNeeded());
}

// Index 99 lies beyond the catalogue's 0 to 6 and gives the same level as setting none. The
// vehicle flows the other way than in a catalogue level: the selection decides the level's
// vehicle, not the reverse.
TEST_F(GameManagerTest, TheFreeRoamLevelCarriesTheSelectedVehicle) {
    Registry::setSelectedVehicle("Man TGM");
    game().setCurrentLevel(99);
    game().awakeGame();
    EXPECT_EQ(game().getCurrentLevel().name, "Test drive");
    EXPECT_EQ(game().getCurrentLevel().vehicle, "Man TGM");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Man TGM");
}

TEST_F(GameManagerTest, TheClockIsShownWhenTheLevelHasATimeLimitOrAGoodTime) {
    EXPECT_FALSE(game().isTimeTrackerNeeded()) << "no level";
    struct Case {
        float limit;
        float good;
        bool needed;
    };
    // Covers neither value, each one alone and both together, so a condition that asked for both
    // or looked at only one would fail.
    for (const Case& c : {Case{0, 0, false}, Case{120, 0, true}, Case{0, 60, true}, Case{10, 10, true}}) {
        // A level of its own, handed over as a shared pointer, leaves the fixture's catalogue
        // untouched.
        auto level = std::make_shared<Level>("l", Level::GameType::Racing, "s");
        level->gameTimeLimit = c.limit;
        level->goodFinishTime = c.good;
        game().setCurrentLevel(level);
        EXPECT_EQ(game().isTimeTrackerNeeded(), c.needed) << c.limit << " " << c.good;
    }
}

TEST_F(GameManagerTest, AFirstWinPaysThePriceAndAReplayOnlyTheStars) {
    const WinPageItems page = addMenu();
    // A total above zero shows that stars are added and not written over: 10 and 3 make 13.
    player().setTotalExperience(10);
    win(offroadLevel, 120);
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_TRUE(game().isWin);
    // The player starts with 50000, and the first win adds the level's price of 1000.
    EXPECT_EQ(player().money(), 51000);
    EXPECT_EQ(player().getTotalExperience(), 13);
    EXPECT_EQ(catalogue.levels[offroadLevel]->getExperience(), 3);
    EXPECT_TRUE(catalogue.levels[offroadLevel]->isPassed());
    EXPECT_TRUE(page.experienceRow->activeSelf());
    EXPECT_TRUE(page.moneyRow->activeSelf());
    EXPECT_EQ(page.money->text, "1000");
    EXPECT_EQ(page.experience->text, "3");
    EXPECT_EQ(page.message->text, "");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The log holds the values from before the win, total 10 and level 0, next to the 3 stars just
    // earned.
    EXPECT_TRUE(logged(" Total exp 10"));
    EXPECT_TRUE(logged(" Curr level exp 0"));
    EXPECT_TRUE(logged(" achievedExperience 3"));

    // Emptied so that the log checks below cannot be met by lines of the first win.
    Log::clearHistory();
    win(offroadLevel, 50);
    EXPECT_EQ(player().money(), 51000);
    // A replay replaces the level's own stars in the total, even with fewer: 13 - 3 + 1 = 11. The
    // price is not paid again because the level already counts as passed.
    EXPECT_EQ(player().getTotalExperience(), 11);
    EXPECT_EQ(catalogue.levels[offroadLevel]->getExperience(), 1);
    EXPECT_FALSE(page.experienceRow->activeSelf());
    EXPECT_FALSE(page.moneyRow->activeSelf());
    EXPECT_EQ(page.message->text, "Good job, you have done it one more time!");
    EXPECT_EQ(page.money->text, "1000") << "the hidden rows keep their texts";
    EXPECT_TRUE(logged(" --------------------------------------------- "));
    EXPECT_TRUE(logged(" Curr level exp 3"));
    EXPECT_TRUE(logged(" achievedExperience 1"));

    win(offroadLevel, 100);
    // The same exchange upwards: 11 - 1 + 3 = 13.
    EXPECT_EQ(player().getTotalExperience(), 13) << "a better replay raises the total again";
    EXPECT_EQ(player().money(), 51000);

    // Being passed is kept per level, so the first racing win pays its 500, brings back the rows
    // that the replay hid and clears the replay's message.
    win(racingLevel, 0);
    EXPECT_TRUE(page.experienceRow->activeSelf()) << "a first win of another level shows the rows again";
    EXPECT_EQ(page.money->text, "500");
    EXPECT_EQ(page.message->text, "");
}

// Once a level has ended, further reports are ignored, whether the win is called directly or the
// finish is entered again. Otherwise the player could collect the price or stars twice.
TEST_F(GameManagerTest, ASecondWinReportChangesNothing) {
    win(racingLevel, 0);
    const int money = player().money();
    game().doWinAction();
    game().enterPositionEvent("finish");
    EXPECT_EQ(player().money(), money);
    EXPECT_EQ(player().getTotalExperience(), 3);
}

TEST_F(GameManagerTest, TheProgressKeysReachTheDatabaseUnderTheirExactNames) {
    TempDir folder;
    // Makes a store on disk the current one in place of the run's store, so the wins below are
    // written to the temporary folder.
    PreferenceStore::setCurrent(PreferenceStore::open(folder.path()));
    win(nightLevel, 0);
    win(offroadLevel, 70);
    PreferenceStore::current().commitFrame();

    // A second store opened on the same folder reads what was written there, not what the first
    // one holds in memory.
    const auto reopened = PreferenceStore::open(folder.path());
    // The plus sign and the spaces are part of the key. Tidying the spelling would leave progress
    // saved under this one unread.
    EXPECT_EQ(reopened->getInt("is_level_ + 4_passed"), 1);
    EXPECT_EQ(reopened->getInt("experience_4"), 3);
    EXPECT_EQ(reopened->getInt("is_level_ + 0_passed"), 1);
    EXPECT_EQ(reopened->getInt("experience_0"), 2);
    // Three stars for the night run and two for the offroad level won at 70 make five.
    EXPECT_EQ(reopened->getInt("total_experience"), 5);
    EXPECT_EQ(reopened->getInt("money"), 50000 + 2500 + 1000);
    // The offroad level was started last, so its vehicle is the one remembered.
    EXPECT_EQ(reopened->getString("Memory_SelectedVehicleName"), "Man TGX");
    // A level never won has no key at all, rather than one holding 0.
    EXPECT_FALSE(reopened->hasKey("is_level_ + 1_passed"));
}

// The first loss ends the level; the second call finds it ended and changes neither the reason nor
// the events. Money stays at the starting 50000 and the level stays unpassed.
TEST_F(GameManagerTest, ALossRecordsItsReasonOnce) {
    startLevel(racingLevel);
    game().doDeathAction("CRASH...");
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_FALSE(game().isWin);
    EXPECT_EQ(game().failureReason, "CRASH...");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    game().doDeathAction("Failed");
    EXPECT_EQ(game().failureReason, "CRASH...");
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"Level Start Man TGX 1", "Level Loose Man TGX 1"}));
    EXPECT_EQ(player().money(), 50000);
    EXPECT_FALSE(catalogue.levels[racingLevel]->isPassed());
}

// The free level has index 5 in the catalogue, yet its event ends in the scene's name where other
// levels report their index.
TEST_F(GameManagerTest, ALossInFreeRoamIsReportedWithTheScene) {
    startLevel(freeLevel);
    game().doDeathAction("Failed");
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Free Mode Loose Man TGM StartingScene"});
    EXPECT_TRUE(logged("analytics: Free Mode Loose Man TGM StartingScene"));
}

// The effects of a win and of a loss, in the order of the level's end: the advert asked for, the page
// opened, time stopped, the truck muted, the sound. A probe after each step's subscribers notes which
// have happened: A(dvert) P(age) T(ime) M(uted) S(ound), "-" for one still to come.
TEST_F(GameManagerTest, WinAndLossTakeTheirEffectsInTheOrderOfTheLevelsEnd) {
    GameObject& services = GameObject::create("NativeController");
    services.addComponent<NativeController>();
    GameObject& menu = GameObject::create("Menu");
    GameObject& winPage = GameObject::create("WinPage");
    GameObject& deathPage = GameObject::create("DeathPage");
    GameMenuManager& manager = menu.addComponent<GameMenuManager>();
    manager.panels = {&winPage, &deathPage};
    addSoundEffects();
    GameObject& truck = GameObject::create("Truck");
    truck.addComponent<TruckController>();
    TruckSound& truckSound = truck.addComponent<TruckSound>();

    std::vector<std::string> seen;
    std::size_t soundsBefore = 0;
    // Takes the page as an argument because a win and a loss open different ones. Each effect has
    // a fixed place in the text, so "AP---" reads as advert asked for and page open, with time,
    // truck and sound still to come.
    const auto effects = [&](GameObject& page) {
        const std::vector<std::string> names = analyticsNames();
        // Looks at the last event only, since a loss sends its own event before the advert's.
        const bool advert = !names.empty() && names.back().starts_with("kavel_ad_");
        const bool muted = !truckSound.engineSource().enabled();
        return std::string{advert ? 'A' : '-', page.activeSelf() ? 'P' : '-',
                           Time::timeScale() == 0 ? 'T' : '-', muted ? 'M' : '-',
                           soundsPlaying() > soundsBefore ? 'S' : '-'};
    };
    // Kept to the end of the test so that the probes are there for both rounds.
    std::vector<Subscription> probes;
    // Subscribed once the scene is built, so that within a step a probe runs behind the handlers
    // whose effect it notes.
    for (LevelWon::Step step : {LevelWon::Step::Advert, LevelWon::Step::Panel, LevelWon::Step::Progress,
                                LevelWon::Step::StopTime, LevelWon::Step::MuteTruck, LevelWon::Step::Sound}) {
        probes.push_back(run.core().events.subscribe<LevelWon>(
            step, [&](const LevelWon&) { seen.push_back(effects(winPage)); }));
    }
    for (LevelLost::Step step :
         {LevelLost::Step::Analytics, LevelLost::Step::Advert, LevelLost::Step::Panel,
          LevelLost::Step::StopTime, LevelLost::Step::MuteTruck, LevelLost::Step::Sound}) {
        probes.push_back(run.core().events.subscribe<LevelLost>(
            step, [&](const LevelLost&) { seen.push_back(effects(deathPage)); }));
    }

    // The second round reuses the scene, so whatever the win changed has to be undone first.
    // startLevel sets time running and clears the finished flag, without which the loss would be
    // ignored; the pages, the truck's sound and the events are put back by hand.
    for (bool won : {true, false}) {
        winPage.setActive(false);
        deathPage.setActive(false);
        startLevel(racingLevel);
        truckSound.unMuteSounds();
        AnalyticsService::current().clearEvents();
        // Counted anew in each round, because the first round's sound may still occupy a source.
        soundsBefore = soundsPlaying();
        seen.clear();
        if (won) {
            game().enterPositionEvent("finish");
        } else {
            game().doDeathAction("CRASH...");
        }
        // A win asks for the advert at once, and its Progress step adds no visible effect, hence
        // "AP---" twice. A loss begins with analytics, which none of the five marks show, hence
        // "-----".
        const std::vector<std::string> expected =
            won ? std::vector<std::string>{"A----", "AP---", "AP---", "APT--", "APTM-", "APTMS"}
                : std::vector<std::string>{"-----", "A----", "AP---", "APT--", "APTM-", "APTMS"};
        EXPECT_EQ(seen, expected) << (won ? "win" : "loss");
        const std::vector<std::string> names = analyticsNames();
        ASSERT_EQ(names.size(), won ? 1u : 2u);
        if (!won) {
            EXPECT_EQ(names.front(), "Level Loose Man TGX 1")
                << "analytics hears of the loss before the advert";
        }
    }
}

TEST_F(GameManagerTest, TheNextLevelFollowsTheCatalogueThenTheNextVehicle) {
    struct Case {
        const char* what;
        int current; // -1: the free-roam level
        const char* selected;
        int next; // the current level afterwards; -1: unchanged
        const char* selectedAfter;
        const char* concreteScene;
    };
    // From the night run the next entry is the free level, which is not offered as a next level
    // but ends the catalogue for this vehicle: the next vehicle starts again at the first level.
    // With no next vehicle, or with a name not in the vehicle list such as "Caterpillar" for
    // "Caterpiller", nothing changes.
    const Case cases[] = {
        {"the next catalogue level", offroadLevel, "Man TGX", racingLevel, "Man TGX", "Desert,Bridges"},
        {"free roam goes to the first level", -1, "Man TGX", offroadLevel, "Man TGX", "Mountains"},
        {"a free level next: the next vehicle", nightLevel, "Iveco Stralis", offroadLevel, "Scania R730",
         "Mountains"},
        {"the last level: the next vehicle", lastLevel, "Komatsu HA250", offroadLevel, "Caterpiller 777",
         "Mountains"},
        {"the last level with the last vehicle", lastLevel, "Caterpiller 777", -1, "Caterpiller 777", "keep"},
        {"an unknown vehicle at the end", lastLevel, "Caterpillar 777", -1, "Caterpillar 777", "keep"},
    };
    for (const Case& c : cases) {
        if (c.current < 0) {
            game().setCurrentLevel(nullptr);
        } else {
            game().setCurrentLevel(c.current);
        }
        // Taken after the level is set, so it is the address of the level in force; a case with no
        // next level must still return that same object.
        Level* before = &game().getCurrentLevel();
        Registry::setSelectedVehicle(c.selected);
        // A marker that only a real change of level overwrites, with the new level's
        // concreteScene.
        game().concreteScene = "keep";
        game().setToNextLevel();
        if (c.next < 0) {
            EXPECT_EQ(&game().getCurrentLevel(), before) << c.what;
        } else {
            EXPECT_EQ(game().currentLevel, catalogue.levels[c.next]) << c.what;
        }
        // Moving on does not start the level, so the selection can differ from the level's own
        // vehicle: Scania R730 is selected while the offroad level names Man TGX.
        EXPECT_EQ(Registry::getSelectedVehicle(), c.selectedAfter) << c.what;
        EXPECT_EQ(game().concreteScene, c.concreteScene) << c.what;
    }
}

TEST_F(GameManagerTest, TheNextLevelNameNamesWhatComesNext) {
    struct Case {
        const char* what;
        int current;
        const char* selected;
        int experience;
        const char* name;
    };
    // The number is the catalogue index plus one, so index 1 after the offroad level reads "Level
    // 2", and the name in front is the selected vehicle's. Scania R730 is still locked at 140
    // experience and open at 141. An empty name means there is nothing to offer, as after the last
    // vehicle even with 1000.
    const Case cases[] = {
        {"the next catalogue level", offroadLevel, "Man TGX", 0, "Man TGX - Level 2"},
        {"the free-roam level", -1, "Man TGX", 0, "Man TGX - Level 1"},
        {"the next vehicle, unlocked", nightLevel, "Iveco Stralis", 141, "Scania R730 - Level 1"},
        {"the next vehicle, locked", nightLevel, "Iveco Stralis", 140, ""},
        {"the last vehicle", lastLevel, "Caterpiller 777", 1000, ""},
    };
    for (const Case& c : cases) {
        if (c.current < 0) {
            game().setCurrentLevel(nullptr);
        } else {
            game().setCurrentLevel(c.current);
        }
        Registry::setSelectedVehicle(c.selected);
        player().setTotalExperience(c.experience);
        EXPECT_EQ(game().getNextLevelName(), c.name) << c.what;
    }
}

} // namespace
} // namespace hb::test
