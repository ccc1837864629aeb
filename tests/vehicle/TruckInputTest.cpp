/*
 * Runs a TruckInput adapter beside a fixture-built truck and checks what reaches the truck after
 * world frames have passed. Each test calls startAdapter first, then presses buttons, sets a tilt
 * or writes an input field, and lets frames carry the values into the truck's inputs. A layout
 * number goes into the preference store before the adapter is built, and tests that store none run
 * with the arrow layout.
 */
#include "vehicle/TruckInput.hpp"

#include "TruckFixture.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb::test {
namespace {

class TruckInputTest : public TruckFixture {
protected:
    TruckInputTest() { run.world.addSystem(input); }
    // The input member is destroyed before the base fixture's run, so it has to leave the world
    // here while both still exist.
    ~TruckInputTest() override { run.world.removeSystem(input); }

    // The adapter with its two control groups, started up next to a truck tagged "Player".
    TruckInput& startAdapter() {
        truck = &makeTruck();
        lamp = &child(truck->gameObject(), "Lamp").addComponent<Light>();
        truck->effects.tuning.backLights = {lamp};
        GameObject& controls = GameObject::create("Controls");
        TruckInput& adapter = controls.addComponent<TruckInput>();
        adapter.arrowControlls = &GameObject::create("Arrows");
        adapter.steeringWheelControll = &GameObject::create("Wheel");
        // makeTruck leaves the truck's first frame still to come; these frames let truck and
        // adapter start after the fields above are set.
        frames(3);
        return adapter;
    }

    InputSystem input;
    TruckController* truck = nullptr;
    Light* lamp = nullptr;
};

TEST_F(TruckInputTest, TheStoredLayoutPicksTheControls) {
    struct Case {
        int stored; // -1: nothing stored
        bool arrows;
        bool wheel;
        int layout;
    };
    // The case with nothing stored has to come first, because no later pass clears the preference.
    // The unknown value 7 falls back to layout 0.
    for (const Case c : {Case{-1, true, false, 0}, Case{1, false, true, 1}, Case{2, false, false, 2},
                         Case{7, true, false, 0}}) {
        if (c.stored >= 0) {
            PreferenceStore::current().setInt(TruckInput::layoutKey, c.stored);
        }
        TruckInput& adapter = startAdapter();
        ASSERT_TRUE(adapter.started());
        EXPECT_EQ(adapter.arrowControlls->activeSelf(), c.arrows) << "stored " << c.stored;
        EXPECT_EQ(adapter.steeringWheelControll->activeSelf(), c.wheel) << "stored " << c.stored;
        EXPECT_EQ(adapter.controllType(), c.layout) << "stored " << c.stored;
        EXPECT_EQ(adapter.truckController.get(), truck);
        // The groups are reached through the adapter, so they go before it. Removing the truck
        // keeps the next pass from having two objects tagged "Player".
        destroyImmediate(*adapter.arrowControlls);
        destroyImmediate(*adapter.steeringWheelControll);
        destroyImmediate(adapter.gameObject());
        destroyImmediate(truck->gameObject());
    }
}

TEST_F(TruckInputTest, ButtonsSteerAndDriveTheTruckAndLightTheBrakeLights) {
    TruckInput& adapter = startAdapter();
    adapter.Steer(true);
    adapter.Throttle();
    frames(1);
    EXPECT_FLOAT_EQ(truck->inputs().steer, -1.0f);
    EXPECT_FLOAT_EQ(truck->inputs().throttle, 1.0f);
    adapter.SteerRelease();
    adapter.Brake();
    frames(1);
    EXPECT_FLOAT_EQ(truck->inputs().steer, 0.0f);
    EXPECT_FLOAT_EQ(truck->inputs().throttle, -1.0f) << "braking is driving backwards";
    EXPECT_FLOAT_EQ(lamp->intensity, 1.0f);
    // The lamp goes dark within the call itself, with no frame in between.
    adapter.Throttle_Brake_Ralease();
    EXPECT_FLOAT_EQ(lamp->intensity, 0.0f);
}

TEST_F(TruckInputTest, TiltSteersFromTheLevelTakenByResetAxes) {
    PreferenceStore::current().setInt(TruckInput::layoutKey, 2);
    TruckInput& adapter = startAdapter();
    input.setAcceleration({0.3f, -0.9f, 0});
    adapter.ResetAxes();
    frames(1);
    EXPECT_FLOAT_EQ(adapter.SteerInput, 0.0f) << "the held tilt is level";
    input.setAcceleration({0.35f, -0.9f, 0}); // 0.05 g further right: half steering once smoothed
    // 200 frames of 0.02 s give the smoothing four seconds to settle.
    frames(200);
    EXPECT_NEAR(adapter.SteerInput, 0.5f, 0.01f);
    // This is 0.3 below level, six times the shift that gave half steering, so the result stops at
    // -1.
    input.setAcceleration({0.0f, -0.9f, 0}); // well past level to the left
    frames(200);
    EXPECT_FLOAT_EQ(adapter.SteerInput, -1.0f);
    EXPECT_FLOAT_EQ(truck->inputs().steer, -1.0f);
}

TEST_F(TruckInputTest, WithoutControlOnlyTheBrakeDecays) {
    TruckInput& adapter = startAdapter();
    adapter.BrakeInput = 1;
    frames(1);
    truck->canControl = false;
    adapter.Steer(false);
    // The brake falls from 1 to a quarter over these two frames, while the steering press never
    // reaches the truck.
    frames(2);
    EXPECT_FLOAT_EQ(truck->inputs().brake, 0.25f);
    EXPECT_FLOAT_EQ(truck->inputs().steer, 0.0f);
}

} // namespace
} // namespace hb::test
