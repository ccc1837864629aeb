/*
 * Checks the goals along a course: gates to pass, spots that bring up the next gate, the finish,
 * the choice of one course out of several, and the arrow that points to the goal. Most of the
 * scripts meet in GameManager, which holds the goal position, the clock and the pass count, and
 * many outcomes are read there. Entries are made by calling onTriggerEnter directly, so no bodies
 * have to collide; delayed effects then need frames of the world.
 */
#include "gamecore/GameCore.hpp"
#include "gamecore/Level.hpp"
#include "gameflow/GameManager.hpp"
#include "objectives/CheckpointBornPositionScript.hpp"
#include "objectives/CheckpointScript.hpp"
#include "objectives/FinishPositionScript.hpp"
#include "objectives/FinishTrigger.hpp"
#include "objectives/MissionContainerScript.hpp"
#include "objectives/MissionManager.hpp"
#include "objectives/WaypointerScript.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/kit/BestTimeStore.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Sets up a checkpoint level with two colliders: truck, on an object tagged Player, counts for
// gates and finishes, while stranger has no such tag and must be ignored.
struct Course : ::testing::Test {
    GameCore core;
    World world;
    std::shared_ptr<Level> level =
        std::make_shared<Level>("Test", Level::GameType::Checkpoints, "StartingScene");
    BoxCollider* truck = nullptr;
    BoxCollider* stranger = nullptr;

    void SetUp() override {
        level->checkPointTimeToAdd = 10;
        // With 100 gates needed, the one to three passes of a test cannot complete the level.
        level->neededCheckpointsCount = 100;
        // The level has to be current before awakeGame, which sets up the game for it.
        GameManager::instance().setCurrentLevel(level);
        GameManager::instance().awakeGame();
        GameObject& player = GameObject::create("Truck");
        player.setTag("Player");
        truck = &player.addComponent<BoxCollider>();
        stranger = &GameObject::create("Log").addComponent<BoxCollider>();
    }

    // Runs whole frames of 0.02 s until their sum reaches the time asked for. Rounding in the sum
    // may add a frame, so a wait should not sit exactly on a delay.
    void runFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            world.frame(0.02f);
        }
    }
    CheckpointScript& placedCheckpoint(Vec3 position) {
        GameObject& gate = GameObject::create("Checkpoint");
        gate.transform().setPosition(position);
        gate.addComponent<BoxCollider>().isTrigger = true;
        gate.addComponent<MeshRenderer>();
        return gate.addComponent<CheckpointScript>();
    }
    // Counts gates on active objects; copies that are switched off are left out, unlike in the
    // search with true further down.
    static int checkpointCount() {
        return static_cast<int>(World::current().findObjectsOfType<CheckpointScript>().size());
    }
};

TEST_F(Course, APassCountsOnceAddsTimeAndTheGateGoesAway) {
    CheckpointScript& gate = placedCheckpoint({10, 5, 20});
    gate.timeToAdd = 3;
    world.frame(0.02f);
    EXPECT_EQ(GameManager::instance().goalPosition, Vec3(10, 2.5f, 20)) << "2.5 below the gate";

    // Read before the entry, so the difference is the bonus alone; the exact 13 also needs a clock
    // that does not run down in this bare scene.
    const float clock = GameManager::instance().timerTime;
    gate.onTriggerEnter(*stranger);
    gate.onTriggerEnter(*truck);
    gate.onTriggerEnter(*truck); // again within the delay
    // An entry just starts a delay: after about 0.1 s it is still running, after about 0.3 s it
    // has ended.
    runFor(0.1f);
    EXPECT_FALSE(gate.passed()) << "counted only after makePassedTime";
    runFor(0.2f);
    EXPECT_TRUE(gate.passed());
    EXPECT_FLOAT_EQ(GameManager::instance().timerTime - clock, 13.0f)
        << "one pass: its own 3 s and the level's 10 s";
    // The collider goes off at the pass, well before the object is removed, so a gate on its way
    // out cannot be entered again.
    EXPECT_FALSE(gate.getComponent<BoxCollider>()->enabled());
    runFor(2.0f);
    EXPECT_EQ(checkpointCount(), 0) << "removed after lateDestroyTime";
}

TEST_F(Course, AFadingGateNeverKeepsANegativeAlpha) {
    CheckpointScript& gate = placedCheckpoint({0, 0, 0});
    gate.flyAnimation = false;
    gate.fadeAnimation = true;
    MeshRenderer& look = *gate.getComponent<MeshRenderer>();
    // A frame takes 0.05 off: 0.07, 0.02, -0.03, and the next frame finds the negative value and
    // writes 0.
    look.material.color.a = 0.07f;
    world.frame(0.02f);
    gate.makePassed();
    world.frame(0.02f);
    EXPECT_NEAR(look.material.color.a, 0.02f, 1e-5f);
    world.frame(0.02f);
    EXPECT_LT(look.material.color.a, 0.0f) << "lowered below zero once";
    world.frame(0.02f);
    EXPECT_EQ(look.material.color.a, 0.0f) << "then written back as exactly zero";
}

TEST_F(Course, SpawnPointsChainOneGateAfterAnother) {
    // A template outside the scene, as a resource would be.
    GameObject& prefab = GameObject::createUnattached("Checkpoint");
    prefab.addComponent<BoxCollider>().isTrigger = true;
    prefab.addComponent<CheckpointScript>();

    std::vector<CheckpointBornPositionScript*> spots;
    for (int i = 0; i < 3; ++i) {
        GameObject& spot = GameObject::create("Spot " + std::to_string(i));
        spot.transform().setPosition({0, 0, 50.0f * static_cast<float>(i)});
        auto& born = spot.addComponent<CheckpointBornPositionScript>();
        born.checkpointPrefab = &prefab;
        spots.push_back(&born);
    }
    // A starter brings up the gate at its neighbour, not at itself, so the first gate is expected
    // at spot 1, and passing it brings up the one at spot 2.
    spots[0]->nearPositions = {&spots[1]->gameObject()};
    spots[1]->nearPositions = {&spots[2]->gameObject()};
    spots[2]->nearPositions = {Handle<GameObject>()}; // a missing neighbour ends the chain
    spots[0]->isStarter = true;
    world.frame(0.02f);
    world.frame(0.02f);

    for (int expectedSpot = 1; expectedSpot <= 2; ++expectedSpot) {
        SCOPED_TRACE(expectedSpot);
        auto gates = world.findObjectsOfType<CheckpointScript>();
        // Exactly one gate: the previous one must be gone and the next already in place.
        ASSERT_EQ(gates.size(), 1u);
        CheckpointScript& gate = *gates.front();
        EXPECT_EQ(gate.transform().position(),
                  spots[static_cast<std::size_t>(expectedSpot)]->transform().position());
        EXPECT_FALSE(gate.flyAnimation);
        EXPECT_TRUE(gate.fadeAnimation);
        EXPECT_EQ(GameManager::instance().goalPosition, gate.transform().position() + Vec3(0, -2.5f, 0));
        gate.onTriggerEnter(*truck);
        // 2.1 s covers both the delay before the pass counts and the removal of the gate, so the
        // next round finds a single gate.
        runFor(2.1f);
    }
    EXPECT_EQ(checkpointCount(), 0) << "the last spot has no neighbour to spawn at";
    EXPECT_EQ(GameManager::instance().checkPointInfo, "2/100");
}

// Each spot copies its gate before play, switched off, and switches it on at its turn: no gate is made
// in the middle of the drive, and the gate wakes then as a fresh copy would. A second turn copies anew.
TEST_F(Course, ASpotsGateIsMadeBeforePlayAndWokenAtItsTurn) {
    GameObject& prefab = GameObject::createUnattached("Checkpoint");
    prefab.addComponent<BoxCollider>().isTrigger = true;
    prefab.addComponent<CheckpointScript>();
    // Filled by index, since the spots are created out of order.
    std::vector<CheckpointBornPositionScript*> spots(3);
    for (int i : {1, 2, 0}) { // the starter last, so the others have their copies when it starts
        GameObject& spot = GameObject::create("Spot " + std::to_string(i));
        spot.transform().setPosition({0, 0, 50.0f * static_cast<float>(i)});
        spots[static_cast<std::size_t>(i)] = &spot.addComponent<CheckpointBornPositionScript>();
        spots[static_cast<std::size_t>(i)]->checkpointPrefab = &prefab;
    }
    spots[0]->isStarter = true;
    spots[0]->nearPositions = {&spots[1]->gameObject()};
    spots[1]->nearPositions = {&spots[2]->gameObject()};
    // Spots 1 and 2 name one another, so the chain runs 1, 2, 1 and on without an end.
    spots[2]->nearPositions = {&spots[1]->gameObject()}; // spot 1 gets a second turn
    const auto allGates = [] { return World::current().findObjectsOfType<CheckpointScript>(true).size(); };
    world.frame(0.02f);
    world.frame(0.02f);
    EXPECT_EQ(allGates(), 3u) << "one copy per spot";

    // Three gates after the first pass: the passed one at spot 1, the woken one at spot 2 and the
    // unused copy of spot 0, whose turn does not come. After the second pass spot 1 has a new
    // copy, since its first was removed, and after the third the same holds for spot 2.
    const struct Turn {
        int spot;
        std::size_t gatesAfterThePass; // the passed one still shrinking
    } turns[] = {{1, 3}, {2, 3}, {1, 3}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.spot);
        auto gates = world.findObjectsOfType<CheckpointScript>();
        ASSERT_EQ(gates.size(), 1u);
        CheckpointScript& gate = *gates.front();
        EXPECT_EQ(gate.transform().position(),
                  spots[static_cast<std::size_t>(turn.spot)]->transform().position());
        EXPECT_EQ(GameManager::instance().goalPosition, gate.transform().position() + Vec3(0, -2.5f, 0))
            << "the woken gate started";
        gate.onTriggerEnter(*truck);
        // Long enough for the pass to count and too short for the passed gate to be removed.
        runFor(0.3f);
        EXPECT_EQ(allGates(), turn.gatesAfterThePass);
        runFor(2.0f);
    }
    EXPECT_EQ(GameManager::instance().checkPointInfo, "3/100");
}

TEST_F(Course, MissionManagerKeepsOnlyThePlayedCourse) {
    GameObject& missions = GameObject::create("Missions");
    auto& manager = missions.addComponent<MissionManager>();
    GameObject& freeStart = GameObject::create("StartPosition");
    freeStart.transform().setParent(&missions.transform());
    std::vector<GameObject*> containers;
    for (int i = 0; i < 3; ++i) {
        GameObject& container = GameObject::create("Level " + std::to_string(i));
        container.addComponent<MissionContainerScript>();
        container.setActive(false);
        container.transform().setParent(&missions.transform());
        containers.push_back(&container);
    }
    // Handles turn empty when their object is destroyed, so they can be tested after the frame,
    // when a plain pointer from containers may dangle.
    Handle<GameObject> kept = containers[1];
    Handle<GameObject> dropped = containers[2];
    manager.SetLevel(1);
    EXPECT_EQ(world.find("StartPosition"), nullptr) << "the free-roam start is gone at once";
    // The unused courses are gone by the end of a frame, so the handles are checked after it.
    world.frame(0.02f);
    ASSERT_TRUE(kept);
    // The containers were switched off above, so the manager must have switched the chosen one on.
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_FALSE(dropped);

    GameObject& other = GameObject::create("Missions 2");
    auto& freeManager = other.addComponent<MissionManager>();
    GameObject& start = GameObject::create("StartPosition");
    start.transform().setParent(&other.transform());
    GameObject& course = GameObject::create("Level 0");
    course.addComponent<MissionContainerScript>();
    course.transform().setParent(&other.transform());
    Handle<GameObject> courseHandle = &course;
    freeManager.SetAsFreeLevel();
    world.frame(0.02f);
    EXPECT_FALSE(courseHandle);
    EXPECT_EQ(other.transform().childCount(), 1) << "free roam keeps its start position";
}

TEST_F(Course, TheFinishReportsEveryEntryOfThePlayer) {
    level->_gameType = Level::GameType::Racing;
    // SetUp prepared the game for a checkpoint level, so it is prepared again after the type
    // changes.
    GameManager::instance().awakeGame();
    GameObject& finish = GameObject::create("Finish");
    finish.transform().setPosition({0, 3, 100});
    auto& script = finish.addComponent<FinishPositionScript>();
    world.frame(0.02f);
    // The finish sets its goal 2.5 below itself, as a gate does: 3 - 2.5 = 0.5.
    EXPECT_EQ(GameManager::instance().goalPosition, Vec3(0, 0.5f, 100));
    script.onTriggerEnter(*stranger);
    EXPECT_FALSE(GameManager::instance().isGameFinished);
    script.onTriggerEnter(*truck);
    EXPECT_TRUE(GameManager::instance().isWin) << "a racing level wins at the finish";
}

TEST_F(Course, TheFinishTriggerAwardsItsScoreOnlyOnTheFirstEntry) {
    // Scores go to a store in memory, put in place before BestTimeStore is created, so no saved
    // data is touched.
    PreferenceStore::setCurrent(PreferenceStore::openInMemory());
    auto& scores = GameObject::create("Scores").addComponent<BestTimeStore>();
    auto& finish = GameObject::create("Finish Line").addComponent<FinishTrigger>();
    finish.AwardedScore = 500;
    world.frame(0.02f);

    finish.onTriggerEnter(*stranger);
    EXPECT_FALSE(PreferenceStore::current().hasKey("AllScore")) << "only the truck or its cargo scores";
    finish.onTriggerEnter(*truck);
    finish.onTriggerEnter(*truck);
    // Two entries of the truck give 500 and not 1000; the total is kept both in the component and
    // in the store.
    EXPECT_EQ(scores.totalScore, 500);
    EXPECT_EQ(PreferenceStore::current().getInt("AllScore"), 500);
    // The expectations above do not end the test when they fail, so the store is taken away before
    // the next test even after a failure.
    PreferenceStore::setCurrent(nullptr);
}

TEST_F(Course, TheGuideArrowShowsOnlyInCheckpointLevelsAndRunningJobs) {
    struct Case {
        Level::GameType type;
        bool jobStarted;
        bool shown;
    };
    const std::vector<Case> cases = {
        {Level::GameType::Checkpoints, false, true}, {Level::GameType::Racing, false, false},
        {Level::GameType::Offroad, false, false},    {Level::GameType::Contract, false, false},
        {Level::GameType::Free, false, false},       {Level::GameType::Free, true, true},
    };
    GameObject& holder = GameObject::create("Guide Arrow");
    GameObject& arrow = GameObject::create("Arrow");
    // The script sits on the holder and hides the child, so it keeps running while the arrow is
    // hidden and can show it again.
    arrow.transform().setParent(&holder.transform());
    holder.addComponent<WaypointerScript>();
    world.frame(0.02f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The type changes without a new awakeGame: the script looks at the level and the job flag
        // as it runs.
        level->_gameType = c.type;
        GameManager::instance().isJobStarted = c.jobStarted;
        GameManager::instance().goalPosition = {0, 0, 50};
        world.frame(0.02f);
        EXPECT_EQ(arrow.activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(glm::dot(holder.transform().forward(), math::forward), 1.0f, 1e-4f)
                << "turned to the goal";
        }
    }
}

TEST_F(Course, TheGuideArrowPointsLevelAtTheGoalFromAnyViewAndLeansTowardIt) {
    // The holder hangs in front of the camera, as in the driving scene; the camera takes the truck's
    // pose in the cab view (pitched and rolled on a slope) or looks down at it from behind.
    level->_gameType = Level::GameType::Checkpoints;
    GameObject& camera = GameObject::create("Main Camera");
    GameObject& holder = GameObject::create("Guide Arrow");
    holder.transform().setParent(&camera.transform());
    holder.transform().setLocalPosition({0.0f, 2.2f, 7.0f});
    GameObject::create("Arrow").transform().setParent(&holder.transform());
    WaypointerScript& pointer = holder.addComponent<WaypointerScript>();
    world.frame(0.02f);
    struct View {
        Vec3 euler; // degrees
        Vec3 at;
    };
    const View views[] = {
        {{12, 0, 0}, {0, 5, 0}},       {{20, 135, 0}, {30, 8, -12}},   {{-8, 260, 14}, {-40, 2, 25}},
        {{5, 37, -25}, {100, 60, 80}}, {{30, 300, 5}, {-5, -20, 500}},
    };
    const Vec3 goals[] = {{0, 0, 80}, {60, 12, 10}, {-70, -30, -5}, {5, 40, -90}, {-200, 0, 150}};
    // Two tilts, five views and five goals give 50 combinations, among them goals behind the
    // camera and views with roll, where an arrow that simply took over its parent's rotation would
    // fail.
    for (const float tilt : {0.0f, 30.0f}) {
        pointer.tiltTowardsView = tilt;
        for (const View& view : views) {
            camera.transform().setPositionAndRotation(view.at,
                                                      math::euler(view.euler.x, view.euler.y, view.euler.z));
            for (const Vec3& goal : goals) {
                SCOPED_TRACE(testing::Message() << "tilt " << tilt << ", view " << view.euler.y << ", goal "
                                                << goal.x << " " << goal.y << " " << goal.z);
                GameManager::instance().goalPosition = goal;
                world.frame(0.02f);
                const Transform& arrow = holder.transform();
                // Measured after the frame from the holder's own position, which moves along with
                // the camera.
                const Vec3 toGoal = goal - arrow.position();
                // The comparison is flat: a goal high above must not pitch the arrow, and the lean
                // alters the height of its forward axis.
                const Vec3 heading{arrow.forward().x, 0.0f, arrow.forward().z};
                EXPECT_LT(math::angle(heading, Vec3(toGoal.x, 0.0f, toGoal.z)), 1.0f) << "points at the goal";
                EXPECT_NEAR(math::angle(arrow.up(), math::up), tilt, 0.1f) << "leans by its tilt";
                Vec3 toView = camera.transform().position() - arrow.position();
                toView.y = 0.0f;
                // With no tilt, up is vertical and the dot product is about 0, so there is no side
                // to check.
                if (tilt > 0.0f) {
                    EXPECT_GT(glm::dot(arrow.up(), glm::normalize(toView)), 0.0f) << "toward the view";
                }
            }
        }
    }
}

} // namespace
} // namespace hb::test
