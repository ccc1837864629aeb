// Free roam played end to end in one process by the autopilot, as a player plays it: from a fresh
// install into a station, a job taken, driven and delivered; jobs on into the town, whose section
// streams in while the mountains' goes; the next one taken and broken off by a restart, and the truck
// back where it was with the same sections.
#include "PlaySession.hpp"
#include "controls/InputManager.hpp"
#include "objectives/JobPositionScript.hpp"
#include "platform/core/World.hpp"
#include "platform/render/RenderSettings.hpp"
#include "vehicle/TruckController.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

// The names come in the order the world holds its scenes, so two lists are comparable only once
// both are sorted.
std::vector<std::string> loadedScenes(World& world) {
    std::vector<std::string> names;
    for (const Scene* scene : world.scenes()) {
        names.push_back(scene->name());
    }
    return names;
}

TEST(FreeRoam, TheAutopilotDeliversJobsIntoTheNextSectionAndARestartBreaksOffTheNext) {
    PlaySession session(true);
    app::Options options;
    options.freeRoam = true;
    ASSERT_TRUE(session.launch(options));
    GameManager& game = GameManager::instance();
    // Read before a job is taken, because both balance checks below count from this sum: first
    // less the job's cost, then with the pay added.
    const int moneyAtStart = PlayerModel::instance().money();

    ASSERT_TRUE(session.framesUntil([&] { return game.isJobStarted; })) << "a station offered a job";
    // A copy, not a reference: cost, reward and destination are still needed after the delivery,
    // when the game's current job may no longer be this one.
    const Job job = *game.currentJob;
    EXPECT_EQ(PlayerModel::instance().money(), moneyAtStart - job.cost);
    EXPECT_NE(job.destination->name(), game.currentJobPosition->gameObject().name());
    const TruckController& truck = *GameScript::instance()->currentVehicleController;
    EXPECT_NE(truck.cargo().currentItems(), nullptr) << "the job's cargo is aboard";

    // The multiplier is sampled on each check while the job runs, so the value left over is the
    // last one before the job ended. It starts at 1, which would mean the full reward.
    float share = 1.0f;
    ASSERT_TRUE(session.framesUntil(
        [&] {
            if (game.isJobStarted) {
                share = game.gameTypeHandler->calculateContractRewardMultiplier();
            }
            return !game.isJobStarted;
        },
        240.0))
        << "the job was delivered";
    // The wait above ends when the job stops for whatever reason, so this check tells a delivery
    // from a failed run.
    EXPECT_FALSE(game.isGameFinished) << game.failureReason;
    EXPECT_EQ(game.currentJobPosition->gameObject().name(), job.destination->name());
    // The pay is rounded down to whole money: a reward of 999 at a share of 0.5 gives 499.5, paid
    // as 499.
    const int paid = static_cast<int>(std::floor(static_cast<float>(job.reward) * share));
    EXPECT_EQ(PlayerModel::instance().money(), moneyAtStart - job.cost + paid);

    // The jobs lead on into the town: its section streams in and the mountains behind go.
    const auto contains = [&](const char* name) {
        const std::vector<std::string> names = loadedScenes(session.run.world);
        return std::ranges::find(names, name) != names.end();
    };
    // Both halves matter: waiting for the town alone could end while the two sections are still
    // loaded together.
    ASSERT_TRUE(session.framesUntil([&] { return contains("Town") && !contains("Mountains"); }, 600.0));
    ASSERT_TRUE(session.framesUntil([&] { return !game.isJobStarted; }, 240.0));
    ASSERT_TRUE(game.currentJobPosition);
    EXPECT_GT(game.currentJobPosition->transform().position().x, 512.0f) << "delivered in the town";
    EXPECT_FALSE(game.isGameFinished) << game.failureReason;

    ASSERT_TRUE(session.framesUntil([&] { return game.isJobStarted; })) << "the next job, taken there";
    // The job is let run for a while, so that the restart breaks off one that is under way. The
    // scene list is taken right before the restart, as the state to get back to.
    session.seconds(5);
    const std::vector<std::string> scenesBefore = loadedScenes(session.run.world);
    session.menus().Restart();
    ASSERT_TRUE(session.untilTheNextLevelScene());
    const Vec3 saved = PlayerModel::instance().getLastPosition(Vec3(0));
    // The vehicle is fetched through GameScript again, since the truck reference taken earlier
    // belongs to the level scene that the restart replaced.
    EXPECT_LT(glm::length(GameScript::instance()->vehicle->transform().position() - saved), 1.0f)
        << "the truck resumes where it was saved";
    EXPECT_FALSE(game.isJobStarted);
    EXPECT_FALSE(game.currentJob.has_value()) << "the restart broke off the job";
    EXPECT_EQ(GameScript::instance()->currentVehicleController->cargo().currentItems(), nullptr);
    for (const Handle<JobStation>& station : GameScript::instance()->jobPositions) {
        // The cast is to a reference, so a station of another type throws and fails the test
        // instead of being skipped.
        EXPECT_TRUE(dynamic_cast<JobPositionScript&>(*station).isActive()) << station->gameObject().name();
    }
    // Both lists are sorted copies, so the order of loading does not count but a missing, extra or
    // doubled scene does.
    const auto sameSections = [&] {
        std::vector<std::string> now = loadedScenes(session.run.world), before = scenesBefore;
        std::ranges::sort(now);
        std::ranges::sort(before);
        return now == before;
    };
    // Sections can arrive after the level scene itself, so the comparison is repeated for a while,
    // not made once.
    EXPECT_TRUE(session.framesUntil(sameSections, 10.0)) << "the same sections load again";
}

// Sets up the level by hand instead of launching it: the level names "night city" as its scene
// while the concrete scene is "Town". Both are set before the load starts, and the town's section
// is then waited for separately, as it may come in later than the level scene.
TEST(FreeRoam, TheNightCityIsTheTownByNightAndItsLevelsStartWithTheHeadlightsOn) {
    PlaySession session;
    auto level = std::make_shared<Level>("Night run", Level::GameType::Racing, "night city");
    level->vehicle = "Ford F550";
    GameManager::instance().setCurrentLevel(level);
    GameManager::instance().concreteScene = "Town";
    ASSERT_NE(session.scenes.loadSceneAsync("night city"), nullptr);
    ASSERT_TRUE(session.untilTheNextLevelScene());
    EXPECT_TRUE(session.framesUntil([&] { return session.scenes.sceneByName("Town") != nullptr; }, 10.0));
    session.seconds(1);
    EXPECT_TRUE(InputManager::controls().frontLights) << "the headlights are on";
    const RenderSettings* look = session.run.world.findObjectOfType<RenderSettings>();
    ASSERT_NE(look, nullptr);
    EXPECT_LT(look->ambientLight.r, 0.2f) << "it is night";
}

} // namespace
} // namespace hb::test
