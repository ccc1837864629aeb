// Every way between scenes, chained in one process: a second load of the level scene must give a level
// as whole as the first one.
#include "PlaySession.hpp"
#include "services/MusicScript.hpp"
#include "services/NativeController.hpp"
#include "services/SoundEffects.hpp"
#include "streaming/AdditiveSceneManager.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hb::test {
namespace {

// The kinds of start whose driving is compared. Each is a key in the table of fresh speeds, so a
// new one also has to be added to the loop that measures them.
enum class Start { Level0, Level1, FreeRoam, TestDrive };

// The level is an optional value and has to be empty for free roam and the test drive. It is first
// set to 0 for every start but Level1, then cleared again for those two.
app::Options optionsFor(Start start) {
    app::Options options;
    options.level = start == Start::Level1 ? 1 : 0;
    options.freeRoam = start == Start::FreeRoam;
    options.testDrive = start == Start::TestDrive;
    if (options.freeRoam || options.testDrive) {
        options.level.reset();
    }
    return options;
}

// A fresh free-roam start faces away from the road; a player who saved at the level's start point
// drives off from there.
void saveThePoseOfTheStartPoint(PlaySession& session) {
    // A level scene must be in, because the tagged object is used without a check for null.
    const Transform& start = session.run.world.findWithTag("StartPosition")->transform();
    PlayerModel::instance().setLastPosition(start.position() + Vec3(0, 2, 0));
    PlayerModel::instance().setLastRotation(start.eulerAngles());
}

// Ten seconds are 400 frames of 1/40 s. No frame runs between letting go of the key and reading
// the speed, so the value is the one reached under gas.
float speedAfterTenSecondsOfW(PlaySession& session) {
    session.holdKey("W", true);
    session.seconds(10);
    session.holdKey("W", false);
    return Registry::telemetry().vehicleSpeed;
}

// The speed a truck reaches after 10 s of W at the start of a new run.
float freshSpeed(Start start) {
    PlaySession session;
    // The pose can only be read from a loaded scene, so a test drive is started first just for
    // that. Free roam then starts in the same session, which still holds the saved pose.
    if (start == Start::FreeRoam) {
        EXPECT_TRUE(session.launch(optionsFor(Start::TestDrive)));
        saveThePoseOfTheStartPoint(session);
    }
    EXPECT_TRUE(session.launch(optionsFor(start)));
    return speedAfterTenSecondsOfW(session);
}

// Measured once, each in a run of its own.
const std::map<Start, float>& freshSpeeds() {
    // A static local is initialised on the first call and kept for the process, so later tests
    // reuse the numbers. The first caller waits for five launches, two of them for free roam.
    static const std::map<Start, float> speeds = [] {
        std::map<Start, float> measured;
        for (Start start : {Start::Level0, Start::Level1, Start::FreeRoam, Start::TestDrive}) {
            measured[start] = freshSpeed(start);
        }
        return measured;
    }();
    return speeds;
}

// A panel that is not found counts as not shown, and so does one that is on itself but has a
// parent switched off.
bool panelShown(const char* name) {
    GameObject* panel = GameMenuManager::FindPanel<GameObject>(name);
    return panel != nullptr && panel->activeInHierarchy();
}

// With a null instance only the count is checked. The caller then has to write the type out, as
// for InputManager, because it cannot be deduced from nullptr.
template <class T>
void expectOne(World& world, T* instance, const char* type) {
    const std::vector<T*> all = world.findObjectsOfType<T>(true);
    EXPECT_EQ(all.size(), 1u) << type;
    if (!all.empty() && instance != nullptr) {
        EXPECT_EQ(all.front(), instance) << type << " instance";
    }
}

// Names are kept in component order, so comparing two lists finds a component that is missing,
// doubled or in another place.
std::vector<std::string> componentTypes(const GameObject& object) {
    std::vector<std::string> types;
    for (const auto& component : object.components()) {
        types.push_back(component->type().name);
    }
    return types;
}

class SceneChanges : public testing::Test {
protected:
    // One of each singleton, the controller with every component it had at the first load, time
    // running, the level clock running and a truck that drives like a fresh start.
    void expectAWholeLevel(Start start, const std::string& levelName) {
        World& world = session.run.world;
        // This has to be fatal, because the controller is dereferenced further down. It leaves
        // only this helper, so the caller must check for a fatal failure itself.
        ASSERT_NE(GameScript::instance(), nullptr) << "a level scene runs";
        EXPECT_EQ(GameManager::instance().getCurrentLevel().name, levelName);
        expectOne(world, GameScript::instance(), "GameScript");
        expectOne(world, GameMenuManager::instance(), "GameMenuManager");
        expectOne(world, SoundEffects::instance(), "SoundEffects");
        expectOne(world, AdditiveSceneManager::Instance(), "AdditiveSceneManager");
        expectOne(world, MusicScript::instance(), "MusicScript");
        expectOne<InputManager>(world, nullptr, "InputManager");
        expectOne<NativeController>(world, nullptr, "NativeController");
        const GameObject& controller = GameScript::instance()->gameObject();
        // The first call in a test records the list and so compares it with itself. Every later
        // call checks its controller against that first one, which is why the first way has to be
        // a fresh start.
        if (controllerComponents.empty()) {
            controllerComponents = componentTypes(controller);
        }
        EXPECT_EQ(componentTypes(controller), controllerComponents);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // Where the level keeps no time there is no clock to watch, and this second of driving is
        // left out.
        if (GameManager::instance().isTimeTrackerNeeded()) {
            const float clock = GameManager::instance().timerTime;
            session.seconds(1);
            EXPECT_LT(GameManager::instance().timerTime, clock) << "the level clock runs down";
        }
        // A fifth below the fresh speed is allowed: where a fresh truck reached 20, this one must
        // reach 16. The truck is driven for these ten seconds, so whatever runs next starts from
        // where it then stands.
        EXPECT_GE(speedAfterTenSecondsOfW(session), 0.8f * fresh.at(start)) << "the truck drives";
        EXPECT_EQ(Time::timeScale(), 1.0f) << "nothing stops time later";
    }

    // Money, experience and the passed flags follow the first wins, whatever came between.
    void expectTheStoredProgress() {
        // The expected sum starts at the default money and adds the price of each passed level
        // once, however often it was won. Experience is summed over all levels, won or not, from
        // what each one reports.
        std::int32_t money = GameSettings::defaultMoney;
        std::int32_t experience = 0;
        for (int id = 0; id < static_cast<int>(Levels::instance().levels.size()); ++id) {
            const Level& level = *Levels::instance().getByIndex(id);
            const bool won = passed.contains(id);
            EXPECT_EQ(level.isPassed(), won) << level.name;
            money += won ? level.price : 0;
            experience += level.getExperience();
        }
        EXPECT_EQ(PlayerModel::instance().money(), money);
        EXPECT_EQ(PlayerModel::instance().getTotalExperience(), experience);
    }

    // The id is noted before the win is carried out. The set ignores a repeat, so winning the
    // first level three times still counts as one pass.
    void win() {
        passed.insert(GameManager::instance().getCurrentLevel().id());
        GameManager::instance().doWinAction();
        session.frames(1);
        EXPECT_TRUE(panelShown("WinPage"));
    }

    // Leaves time stopped at scale 0. The check for a whole level after the restart expects 1
    // again, so it also covers that the new scene sets time going.
    void wreck() {
        Registry::setInt("FullyDamaged", 1);
        session.frames(1);
        EXPECT_EQ(GameManager::instance().failureReason, "CRASH...");
        EXPECT_EQ(Time::timeScale(), 0.0f);
    }

    // The wait remembers the controller it finds when it begins and ends when another has taken
    // its place. Frames run between the two calls could let the change happen unseen, and the wait
    // would then run out.
    void restart() {
        session.menus().Restart();
        ASSERT_TRUE(session.untilTheNextLevelScene());
    }

    // Members are built in the order they are declared, so this one must stay above the session.
    // The measuring sessions are then over before the test's own session sets up the state that
    // all of them share.
    const std::map<Start, float>& fresh = freshSpeeds(); // before this test's run starts
    PlaySession session;
    std::vector<std::string> controllerComponents;
    // Ids of the levels won so far in this test, the source for the expected money and passed
    // flags.
    std::set<int> passed;
};

// One session runs through the whole list, so each way begins in the state that the one before it
// left, including its ten seconds of driving. Ways cannot be moved or left out alone: the sixth
// wins the second level only because the fifth went on to it.
TEST_F(SceneChanges, EveryWayBetweenScenesLeavesAWholeLevel) {
    struct Way {
        const char* name;
        // An ASSERT in one of these functions returns from that function alone, which is why the
        // loop asks for a fatal failure right after the call.
        std::function<void()> go;
        Start start;
        const char* level;
    };
    const std::vector<Way> ways = {
        {"a fresh start of the first level", [&] { ASSERT_TRUE(session.launch(optionsFor(Start::Level0))); },
         Start::Level0, "Morning Run"},
        {"restart from the pause page",
         [&] {
             session.menus().pause(true);
             restart();
         },
         Start::Level0, "Morning Run"},
        {"restart from the win page",
         [&] {
             win();
             restart();
         },
         Start::Level0, "Morning Run"},
        {"restart from the death page",
         [&] {
             wreck();
             restart();
         },
         Start::Level0, "Morning Run"},
        {"next level from the win page",
         [&] {
             win();
             session.menus().nextLevel();
             ASSERT_TRUE(session.untilTheNextLevelScene());
         },
         Start::Level1, "Riverside Trail"},
        {"the menu button from the win page, then the garage's test drive",
         [&] {
             win();
             session.menus().MenuButton();
             ASSERT_TRUE(session.untilTheMenu());
             MenuUI::instance()->testDrive("");
             ASSERT_TRUE(session.untilTheNextLevelScene());
         },
         Start::TestDrive, "Test drive"},
        {"death and restart in a test drive",
         [&] {
             wreck();
             restart();
         },
         Start::TestDrive, "Test drive"},
        {"the menu button of a test drive, then the garage's free-roam button",
         [&] {
             // Has to come before the menu button, while the level scene with the start point is
             // still there. Free roam is then compared with a fresh run that began from the same
             // pose.
             saveThePoseOfTheStartPoint(session); // where the test drive starts
             session.menus().MenuButton();
             ASSERT_TRUE(session.untilTheMenu());
             MenuUI::instance()->startGame("");
             ASSERT_TRUE(session.untilTheNextLevelScene());
         },
         Start::FreeRoam, "Test drive"},
        {"restart in free roam",
         [&] {
             session.menus().pause(true);
             restart();
         },
         Start::FreeRoam, "Test drive"},
        {"the menu button, then the first tile of the mission map",
         [&] {
             session.menus().pause(true);
             session.menus().MenuButton();
             ASSERT_TRUE(session.untilTheMenu());
             // The page must be open for a frame before its tiles can be asked for.
             MenuUI::instance()->openPage("MissionsPage");
             session.frames(1);
             session.tile(0).startMission();
             ASSERT_TRUE(session.untilTheNextLevelScene());
         },
         Start::Level0, "Morning Run"},
        {"a replay won and the next level",
         [&] {
             // The first level is already passed here, so this win must leave money and experience
             // as they were, which the check of the stored progress then confirms.
             win();
             session.menus().nextLevel();
             ASSERT_TRUE(session.untilTheNextLevelScene());
         },
         Start::Level1, "Riverside Trail"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Taken before the change, so errors logged while the scene loads and those logged during
        // the drive afterwards both count.
        const std::size_t errors = Log::errorCount();
        way.go();
        ASSERT_FALSE(HasFatalFailure());
        expectAWholeLevel(way.start, way.level);
        ASSERT_FALSE(HasFatalFailure());
        expectTheStoredProgress();
        EXPECT_EQ(Log::errorCount(), errors);
    }
}

TEST_F(SceneChanges, FreeRoamResumesWhereTheRestartSavedTheTruck) {
    ASSERT_TRUE(session.launch(optionsFor(Start::TestDrive)));
    saveThePoseOfTheStartPoint(session);
    ASSERT_TRUE(session.launch(optionsFor(Start::FreeRoam)));
    // The speed is not needed here. The drive takes the truck away from the saved start point, so
    // that coming back at that point could not pass for resuming.
    speedAfterTenSecondsOfW(session);
    session.menus().pause(true);
    // Read with the game paused and just before the restart, so the truck has no frame in which to
    // move on.
    const Vec3 standing = GameScript::instance()->vehicle->transform().position();
    restart();
    EXPECT_LT(glm::distance(GameScript::instance()->vehicle->transform().position(), standing), 0.5f);
    EXPECT_EQ(GameManager::instance().concreteScene, "Mountains");
}

TEST_F(SceneChanges, ALevelSceneThatCannotLoadLeavesTheGameWhereItWas) {
    ASSERT_TRUE(session.launch(optionsFor(Start::Level0)));
    // Only the second level is changed. The first one loads as usual, and the failure comes when
    // its win page asks for the next.
    Levels::instance().getByIndex(1)->scene = "No Such Scene";
    win();
    // Cleared after the win, so the error searched for below can only come from the attempt to
    // load.
    Log::clearHistory();
    session.menus().nextLevel();
    session.frames(2);
    const auto& lines = Log::history();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogEntry& line) {
        return line.level == LogLevel::Error && line.text.find("\"No Such Scene\"") != std::string::npos;
    })) << "the error names the scene";
    EXPECT_TRUE(panelShown("WinPage"));
    EXPECT_FALSE(panelShown("LoadingPage"));
}

TEST_F(SceneChanges, TheMusicHasItsOwnSourceThatLivesThroughEveryLoad) {
    ASSERT_TRUE(session.launch(optionsFor(Start::Level0)));
    MusicScript* music = MusicScript::instance();
    ASSERT_NE(music, nullptr);
    // Both pointers are used again after the restart at the end, which works only because the
    // music object outlives the scene.
    AudioSource* track = music->getComponent<AudioSource>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->clip().name(), "music");
    EXPECT_TRUE(track->loop());
    EXPECT_TRUE(track->isPaused()) << "no music while driving";

    // This controller and its horn belong to the scene that the restart replaces, so they are read
    // only before it.
    GameObject& controller = GameScript::instance()->gameObject();
    const AudioSource* horn = controller.getComponent<AudioSource>();
    const AudioSource* effects = SoundEffects::instance()->gameObject().getComponent<AudioSource>();
    EXPECT_NE(horn, track);
    EXPECT_NE(effects, track);
    EXPECT_NE(effects, horn);
    session.menus().pause(true);
    EXPECT_TRUE(track->isPlaying()) << "music in the pause menu";
    // The horn is started while the music plays, so ending the pause has two sounding sources to
    // tell apart: the music must stop and the horn must go on.
    controller.getComponent<Horn>()->HornOn();
    session.menus().pause(false);
    EXPECT_TRUE(track->isPaused());
    EXPECT_TRUE(horn->isPlaying()) << "pausing the music leaves the horn";

    session.menus().pause(true);
    restart();
    // A level scene loaded again must not put a second music object in place of the first. The
    // same pointer and a count of 1 together rule out both a replacement and a duplicate.
    EXPECT_EQ(MusicScript::instance(), music) << "the first music object goes on";
    EXPECT_EQ(session.run.world.findObjectsOfType<MusicScript>(true).size(), 1u);
    EXPECT_TRUE(track->isPaused());
}

} // namespace
} // namespace hb::test
