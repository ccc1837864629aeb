/*
 * Runs the level controller in a small scene and checks where it puts the truck, when it saves the
 * truck's pose, how it turns the controls into truck commands, and what it does to the camera,
 * panels and hints. startScene starts the level at once, so a saved pose, the level's fields and
 * any change to the scene must be in place before it is called. After that, world frames or a
 * direct update drive the controller. No physics moves the truck, so positions can be compared
 * with the exact placement.
 */
#include "GameScriptFixture.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <cmath>
#include <limits>
#include <ostream>

namespace hb::test {
namespace {

// 40 frames per second, the same rate as the target frame rate that a level start sets.
constexpr float frameLength = 0.025f;

// Same orientation, whatever the sign of the quaternion.
bool sameRotation(Quat a, Quat b) {
    // A quaternion and its negative turn the same way, and their dot product is then -1 instead of
    // 1. The limit of 0.9999 lets through a difference of about 1.6 degrees.
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// For messages whose end varies, such as one that quotes the bad value. rfind with position 0 can
// match only at the very start of the text.
bool loggedStartingWith(const std::string& prefix) {
    const auto& history = Log::history();
    return std::any_of(history.begin(), history.end(),
                       [&](const LogEntry& entry) { return entry.text.rfind(prefix, 0) == 0; });
}

// Runs frames until the given time is covered: 0.5 seconds takes about 20. Rounding in the sum can
// add one more, so tests keep clear of exact limits.
void frames(World& world, float seconds) {
    for (float t = 0; t < seconds; t += frameLength) {
        world.frame(frameLength);
    }
}

// Table cases carry a name: the test's name and what a failure prints.
template <class Case>
requires requires(const Case& c) {
    // Restricts PrintTo to types with a name, so that it does not take over the printing of other
    // types in this namespace.
    c.name;
}
// GoogleTest finds this by the argument's namespace, so the case structs have to be declared in
// the same one. Otherwise a failure would print their raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest builds the test's name from this, so a case name may hold only letters, digits
    // and underscores and must be unique within its suite.
    return info.param.name;
}

constexpr const char* savedPoseKeys[] = {"last_pos_x", "last_pos_y", "last_pos_z",  "last_rot_x",
                                         "last_rot_y", "last_rot_z", "last_forward"};

// With no saved pose, free roam takes the start point's position raised by 2, here (10, 2, 5), but
// not its rotation of 90 degrees: the truck is turned to -180 instead.
TEST_F(GameScriptTest, AFreshFreeRoamStartFacesBackwardsAboveTheStartPoint) {
    GameScript& script = startScene(levelOf(Level::GameType::Free));
    ASSERT_TRUE(script.vehicle);
    const Transform& placed = script.vehicle->transform();
    expectNear(placed.position(), startPoint + Vec3(0, 2, 0));
    EXPECT_TRUE(sameRotation(placed.rotation(), math::euler(0, -180, 0)));
    EXPECT_FALSE(sameRotation(placed.rotation(), math::euler(startEuler)));
    EXPECT_EQ(GameScript::instance(), &script);
    EXPECT_EQ(followCamera.target.get(), &placed);
    EXPECT_FALSE(checkpointPopup.activeSelf()) << "no checkpoints in free roam";
    EXPECT_FALSE(timeTrackerPopup.activeSelf()) << "no level clock in free roam";
    EXPECT_TRUE(jobPositions.activeSelf()) << "free roam keeps its job stations";
}

// A saved pose is used exactly as stored, without the raise of 2 that the start point gets.
TEST_F(GameScriptTest, FreeRoamStartsAtTheSavedPose) {
    player().setLastPosition({-40, 3, 7});
    player().setLastRotation({0, 30, 0});
    GameScript& script = startScene(levelOf(Level::GameType::Free));
    ASSERT_TRUE(script.vehicle);
    expectNear(script.vehicle->transform().position(), {-40, 3, 7});
    EXPECT_TRUE(sameRotation(script.vehicle->transform().rotation(), math::euler(0, 30, 0)));
}

// SQLite gives a stored NaN back as NULL, which the store reads as NaN again.
TEST_F(GameScriptTest, ASavedPositionThatIsNoPlaceInTheWorldStartsAtTheStartPoint) {
    // One value that is not a number and one that is finite but absurdly far away. Only x is bad,
    // yet the whole position is dropped: y = 3 and z = 7 are not used either.
    for (const float x : {std::numeric_limits<float>::quiet_NaN(), 1e38f}) {
        SCOPED_TRACE(x);
        player().setLastPosition({x, 3, 7});
        GameScript& script = startScene(levelOf(Level::GameType::Free));
        ASSERT_TRUE(script.vehicle);
        expectNear(script.vehicle->transform().position(), startPoint + Vec3(0, 2, 0));
        EXPECT_TRUE(loggedStartingWith("the preference \"last_pos_x\" holds "));
        // The controller and its truck are removed so that the second value meets a fresh start.
        destroyImmediate(script.gameObject());
        destroyImmediate(*script.vehicle);
    }
}

TEST_F(GameScriptTest, FreeRoamSavesThePoseFromTheFirstFrameAndEveryTwoSeconds) {
    GameScript& script = startScene(levelOf(Level::GameType::Free));
    ASSERT_TRUE(script.vehicle);
    // A single frame is enough for the first save; the interval of two seconds counts from there.
    run.world.frame(frameLength);
    for (const char* key : savedPoseKeys) {
        EXPECT_TRUE(store().hasKey(key)) << key;
    }
    expectNear(player().getLastPosition({}), startPoint + Vec3(0, 2, 0));

    // Moved by hand to a pose unlike the saved one, so that the next save can be told from the
    // first.
    script.vehicle->transform().setPositionAndRotation({1, 2, 3}, math::euler(0, 45, 0));
    frames(run.world, 1.5f);
    expectNear(player().getLastPosition({}), startPoint + Vec3(0, 2, 0)); // not due yet
    // 1.5 and 0.75 seconds make 2.25, past the two seconds since the first save, so the new pose
    // is now stored.
    frames(run.world, 0.75f);
    expectNear(player().getLastPosition({}), {1, 2, 3});
    EXPECT_NEAR(player().getLastRotation({}).y, 45.0f, 1e-3f);
}

// The level start has already placed a truck when setupVehicle is called again. The given
// transform is taken as it is, with no raise of 2, and the camera has to follow the truck of this
// second call.
TEST_F(GameScriptTest, ASpawnTransformOverridesThePlacement) {
    GameScript& script = startScene(levelOf(Level::GameType::Racing));
    GameObject& spawn = GameObject::create("Spawn");
    spawn.transform().setPositionAndRotation({-5, 1, 20}, math::euler(0, 10, 0));
    script.setupVehicle(&spawn.transform());
    ASSERT_TRUE(script.vehicle);
    expectNear(script.vehicle->transform().position(), {-5, 1, 20});
    EXPECT_TRUE(sameRotation(script.vehicle->transform().rotation(), math::euler(0, 10, 0)));
    EXPECT_EQ(followCamera.target.get(), &script.vehicle->transform());
}

TEST_F(GameScriptTest, AnUnknownTruckIsLoggedAndTheLevelRunsWithoutOne) {
    auto level = levelOf(Level::GameType::Racing);
    level->vehicle = "No Such Truck";
    GameScript& script = startScene(level);
    EXPECT_FALSE(script.vehicle);
    EXPECT_TRUE(logged("GameScript: the truck \"Trucks/No Such Truck\" cannot be created"));
    // Holding the gas makes the following frames go through the driving code with no truck to
    // command.
    InputManager::controls().forward = 1;
    frames(run.world, 0.5f);
    EXPECT_EQ(script.moneyText->text, std::to_string(player().money()) + "$") << "the start went on";
}

// A test drive, and every level that is not free roam, starts at the start point with its rotation.
struct StartCase {
    const char* name;
    Level::GameType type;
    bool testDrive;
};

// Runs one test body for each way of starting that must ignore the saved pose.
class StartPointStart : public GameScriptTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartPointStart, StartsAtTheStartPointAndNeverSavesThePose) {
    // A stored pose far from the start point shows that it is neither used for the placement nor
    // overwritten later.
    player().setLastPosition({-40, 3, 7});
    player().setLastRotation({0, 30, 0});
    GameScript& script = startScene(levelOf(GetParam().type), GetParam().testDrive);
    ASSERT_TRUE(script.vehicle);
    expectNear(script.vehicle->transform().position(), startPoint + Vec3(0, 2, 0));
    EXPECT_TRUE(sameRotation(script.vehicle->transform().rotation(), math::euler(startEuler)));
    EXPECT_FALSE(jobPositions.activeSelf()) << "no job stations outside free roam";
    // Five seconds span the saving interval more than twice, so a save that was wrongly allowed
    // would have happened.
    frames(run.world, 5.0f);
    expectNear(player().getLastPosition({}), {-40, 3, 7});
    // The test itself stored a position and a rotation, so those keys prove nothing; last_forward
    // would come only from a save by the controller.
    EXPECT_FALSE(store().hasKey("last_forward")) << "the saved pose is left alone";
}

// The test drive uses a free level, which shows that the flag outranks the game type.
INSTANTIATE_TEST_SUITE_P(GameScript, StartPointStart,
                         testing::Values(StartCase{"TestDrive", Level::GameType::Free, true},
                                         StartCase{"Racing", Level::GameType::Racing, false},
                                         StartCase{"Offroad", Level::GameType::Offroad, false}),
                         caseName<StartCase>);

// Calls the save directly, without waiting for the interval. Nothing was stored beforehand, so
// even one of the seven keys would reveal a write.
TEST_F(GameScriptTest, ATestDriveIgnoresARequestToSaveThePose) {
    GameScript& script = startScene(levelOf(Level::GameType::Free), true);
    ASSERT_TRUE(script.vehicle);
    script.saveVehiclePositionAndDirection();
    for (const char* key : savedPoseKeys) {
        EXPECT_FALSE(store().hasKey(key)) << key;
    }
}

TEST_F(GameScriptTest, ALevelShowsItsHintAndHidesTheJobStations) {
    GameScript& script = startScene(levelOf(Level::GameType::Racing));
    // The line comes from hintMessage2, not from the description, and has two spaces after the
    // colon.
    EXPECT_EQ(script.levelHintMessage->text, "Hint :  mind the bridge");
    EXPECT_FALSE(jobPositions.activeSelf());
    EXPECT_TRUE(checkpointPopup.activeSelf());
    EXPECT_EQ(script.moneyText->text, std::to_string(player().money()) + "$");
}

TEST_F(GameScriptTest, AMissingJobStationsObjectIsLoggedAndTheStartGoesOn) {
    // Removed before the controller starts, as the start is what looks for it. The fixture's
    // reference must not be used after this.
    run.world.destroyImmediate(jobPositions);
    GameScript& script = startScene(levelOf(Level::GameType::Racing));
    EXPECT_TRUE(loggedStartingWith("JobPositions are not created "));
    EXPECT_TRUE(script.vehicle) << "the truck is spawned before";
    EXPECT_EQ(script.moneyText->text, std::to_string(player().money()) + "$") << "the start goes on";
}

// Controls as they stand when the controller reads them, and what the truck is told.
struct DriveCase {
    const char* name;
    float speed; // mph
    // Speed carries no sign, so this flag alone gives the direction of travel.
    bool reversing;
    float gas;
    float reverse;
    float handBrake;
    float throttle; // handed to the truck
    float brake;    // handed to the truck
    bool brakeLights;
};

class Driving : public GameScriptTest, public testing::WithParamInterface<DriveCase> {};

TEST_P(Driving, ControlsBecomeTruckCommandsAndBrakeLights) {
    const DriveCase& c = GetParam();
    GameScript& script = startScene(levelOf(Level::GameType::Offroad));
    TruckController& controller = truck(script);
    // Lets the spawned truck go through a first frame before its state is set by hand.
    run.world.frame(frameLength);
    // The truck measures its own speed every frame; set it as it stands when the controller reads it.
    controller.CurrentSpeed = MilesPerHour{c.speed};
    controller.reversing = c.reversing;
    InputManager::controls().forward = c.gas;
    InputManager::controls().reverse = c.reverse;
    InputManager::controls().handBrake = c.handBrake;
    // Called directly because a whole world frame would let the truck measure its speed again and
    // overwrite the value under test.
    script.update();
    EXPECT_FLOAT_EQ(Registry::telemetry().vehicleSpeed, c.speed);
    EXPECT_EQ(Registry::telemetry().isReversing, c.reversing);
    EXPECT_FLOAT_EQ(controller.inputs().throttle, c.throttle);
    EXPECT_FLOAT_EQ(controller.inputs().brake, c.brake);
    // With an empty list the loop below would pass without checking a single light.
    ASSERT_FALSE(controller.effects.tuning.backLights.empty());
    for (const Handle<Light>& light : controller.effects.tuning.backLights) {
        ASSERT_TRUE(light);
        EXPECT_FLOAT_EQ(light->intensity, c.brakeLights ? 0.5f : 0.0f);
    }
    ASSERT_TRUE(controller.effects.tuning.backLightMaterial);
    // The fallback of -1 matches neither expected value, so a material without this property fails
    // the test.
    EXPECT_FLOAT_EQ(
        controller.effects.tuning.backLightMaterial->drawnMaterial().getFloat(Material::kIntensity, -1.0f),
        c.brakeLights ? 0.1f : 0.0f);
}

// Pressing against the direction of travel brakes only above 2 mph: reverse while rolling forward
// gives brake 1 at 2.5 and 0 at 2. The throttle is passed on even while braking, 1 for gas and -1
// for reverse. The lights follow the brake, and held reverse lights them as well, so at 2 mph they
// are on with brake 0. The hand brake gives full brake with no throttle.
INSTANTIATE_TEST_SUITE_P(
    GameScript, Driving,
    testing::Values(DriveCase{"ReverseWhileRollingForward", 10, false, 0, 1, 0, -1, 1, true},
                    DriveCase{"ReverseJustAboveTheLimit", 2.5f, false, 0, 1, 0, -1, 1, true},
                    DriveCase{"ReverseAtTheLimit", 2, false, 0, 1, 0, -1, 0, true},
                    DriveCase{"ReverseWhileRollingBack", 10, true, 0, 1, 0, -1, 0, true},
                    DriveCase{"GasWhileRollingBack", 10, true, 1, 0, 0, 1, 1, true},
                    DriveCase{"GasAtTheLimitRollingBack", 2, true, 1, 0, 0, 1, 0, false},
                    DriveCase{"GasWhileRollingForward", 10, false, 1, 0, 0, 1, 0, false},
                    // Standing still counts as rolling back for the truck, but is not taken for it here.
                    DriveCase{"GasAtAStandstill", 0, true, 1, 0, 0, 1, 0, false},
                    DriveCase{"ReverseAtAStandstill", 0, true, 0, 1, 0, -1, 0, true},
                    DriveCase{"HandBrake", 10, false, 0, 0, 1, 0, 1, true},
                    DriveCase{"NothingHeld", 10, false, 0, 0, 0, 0, 0, false}),
    caseName<DriveCase>);

TEST_F(GameScriptTest, TheCameraBacksOffForATrailerAndRisesOnceItBreaksOff) {
    auto level = levelOf(Level::GameType::Offroad);
    level->hasTrailer = true;
    GameScript& script = startScene(level);
    const TruckController& controller = truck(script);
    // If these offsets were zero, the checks below would hold even if the camera never moved.
    ASSERT_GT(controller.cameraDistanceTrailer, 0.0f);
    ASSERT_GT(controller.cameraHeightTrailer, 0.0f);
    EXPECT_FLOAT_EQ(followCamera.distance, controller.cameraDistance) << "as the truck is handed over";
    EXPECT_FLOAT_EQ(followCamera.height, controller.cameraHeight);

    // The trailer's distance is added during the frame update, not when the truck is handed over,
    // so the camera still has the truck's plain values before this.
    run.world.frame(frameLength);
    EXPECT_FLOAT_EQ(followCamera.distance, controller.cameraDistance + controller.cameraDistanceTrailer);
    EXPECT_FLOAT_EQ(followCamera.height, controller.cameraHeight);

    // Set by hand in place of a real break. The next frame takes the extra distance back and adds
    // the extra height instead, so the two offsets do not apply together.
    TrailerController::trailerBroken() = true;
    run.world.frame(frameLength);
    EXPECT_FLOAT_EQ(followCamera.distance, controller.cameraDistance);
    EXPECT_FLOAT_EQ(followCamera.height, controller.cameraHeight + controller.cameraHeightTrailer);
}

struct JobPanelCase {
    const char* name;
    // Doubles as the choice of message: 0 means failed, a positive amount is shown as earned, and
    // -1 brings up the greeting.
    int money;
    const char* text;
};

class JobPanel : public GameScriptTest, public testing::WithParamInterface<JobPanelCase> {};

TEST_P(JobPanel, ShowsTheMessageForTheAmount) {
    GameScript& script = startScene(levelOf(Level::GameType::Free));
    script.showEntaerJobPanel(GetParam().money);
    // The fixture hides the panel beforehand, so being active shows that the call opened it.
    EXPECT_TRUE(jobPanel.activeSelf());
    EXPECT_EQ(script.infoText->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    GameScript, JobPanel,
    testing::Values(JobPanelCase{"Failed", 0, "FAILED!"}, JobPanelCase{"Completed", 5, "COMPLETED!!! \n+5$"},
                    JobPanelCase{"Greeting", -1, "Buy goods, transport\nthings and earn money!"}),
    caseName<JobPanelCase>);

TEST_F(GameScriptTest, AWreckWhileTheWinPageIsUpIsLeftForLater) {
    GameScript& script = startScene(levelOf(Level::GameType::Offroad));
    ASSERT_TRUE(script.vehicle);
    run.world.frame(frameLength);
    // The flags are set directly instead of winning, which would also stop time and send events of
    // its own.
    game().isGameFinished = true;
    game().isWin = true;
    AnalyticsService::current().clearEvents();
    Registry::setInt("FullyDamaged", 1);
    run.world.frame(frameLength);
    // The mark stays at 1: an ended level does not use it up, where a running level would clear it
    // and report a loss.
    EXPECT_EQ(Registry::getInt("FullyDamaged"), 1);
    EXPECT_EQ(game().failureReason, "");
    EXPECT_TRUE(game().isWin);
    EXPECT_TRUE(analyticsNames().empty()) << "no loss is reported";
    EXPECT_EQ(followCamera.target.get(), nullptr) << "the camera stops following an ended level";
}

// The counterpart to the test above: with the level still running, the next frame turns the mark
// into a loss with the reason "CRASH..." and sets it back to 0, so one wreck counts once.
TEST_F(GameScriptTest, AWreckEndsARunningLevel) {
    GameScript& script = startScene(levelOf(Level::GameType::Offroad));
    ASSERT_TRUE(script.vehicle);
    run.world.frame(frameLength);
    Registry::setInt("FullyDamaged", 1);
    run.world.frame(frameLength);
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_FALSE(game().isWin);
    EXPECT_EQ(game().failureReason, "CRASH...");
    EXPECT_EQ(Registry::getInt("FullyDamaged"), 0);
}

} // namespace
} // namespace hb::test
