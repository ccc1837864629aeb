// Every vehicle of the catalogue has its truck asset, and each one, dropped on flat asphalt as a level
// start drops it, comes to rest level on all its wheels with its solid boxes clear of the road; its
// lights, camera anchors, models and sounds are all there, and what should turn (a mixer's drum) turns.
#include "../support/TestNames.hpp"
#include "TruckFigures.hpp"
#include "decor/RotateScript.hpp"
#include "gamecore/Vehicles.hpp"
#include "platform/kit/CameraSwitcher.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/Projector.hpp"
#include "vehicle/CabGauges.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Keeps the log's echo off while a test runs and turns it on again afterwards, also when an ASSERT
// ends the test early. The log's history is still read at the end of the test.
class TruckAssetsTest : public testing::TestWithParam<std::string> {
protected:
    TruckAssetsTest() { Log::setEcho(false); }
    ~TruckAssetsTest() override { Log::setEcho(true); }
};

// Called while gtest registers the tests, before any fixture exists, so it sets up a FreshRun of
// its own. The names are returned by value and outlive that run.
std::vector<std::string> catalogue() {
    FreshRun run;
    return Vehicles::instance().getVehicleNames();
}

template <typename T>
std::vector<T*> all(const GameObject& root) {
    std::vector<T*> found;
    root.getComponentsInChildren<T>(found);
    return found;
}

// The lowest point of a box collider's base, in world space.
float bottomOf(const BoxCollider& box) {
    float lowest = 1e9f;
    // Takes the four base corners through the box's transform, because on a tilted box one corner
    // hangs lower than the middle. A box of size 2, 1, 4 centred on its origin has them at x -1 or
    // 1, y -0.5 and z -2 or 2.
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            const Vec3 corner = box.center + box.size * Vec3{x, -0.5f, z};
            lowest = std::min(lowest, box.transform().transformPoint(corner).y);
        }
    }
    return lowest;
}

// Compares in the box's own space, so a turned box is tested along its own axes. Points on a face
// count as inside: a width of 2 accepts local x from -1 to 1.
bool inside(const BoxCollider& box, Vec3 world) {
    const Vec3 local = box.transform().inverseTransformPoint(world) - box.center;
    return glm::all(glm::lessThanEqual(glm::abs(local), box.size * 0.5f));
}

// One truck serves the whole test, so the order counts: pose, speed and box heights are read once
// it has settled, before the spinner checks let more time pass. An ASSERT guards what later lines
// index or dereference; the rest are EXPECTs, so one run reports several faults of an asset.
TEST_P(TruckAssetsTest, RestsLevelOnAllItsWheelsWithLightsCamerasModelsAndSounds) {
    ProvingGround ground(GetParam());
    ASSERT_TRUE(ground.ready()) << "no truck asset Trucks/" << GetParam();
    const GameObject& truck = ground.truck->gameObject();
    ground.frames(80); // 5 s after the drop in all

    const std::vector<WheelCollider*> wheels = all<WheelCollider>(truck);
    EXPECT_GE(wheels.size(), 4u);
    for (const WheelCollider* wheel : wheels) {
        EXPECT_TRUE(wheel->isGrounded()) << wheel->gameObject().name();
    }
    // The y of the up vector is the cosine of the tilt, so 0.998 allows about 3.6 degrees.
    EXPECT_GT(truck.transform().up().y, 0.998f) << "stands level";
    EXPECT_LT(ground.speedKmh(), 0.2f) << "and still";
    std::vector<BoxCollider*> boxes;
    // Triggers are left out, as they don't hold anything up or block it. The solid boxes are kept
    // for the check of the driver's seat below.
    for (BoxCollider* box : all<BoxCollider>(truck)) {
        if (!box->isTrigger) {
            EXPECT_GT(bottomOf(*box), 0.85f) << box->gameObject().name() << ": the road must not touch it";
            boxes.push_back(box);
        }
    }

    const TruckController& controller = *ground.truck;
    EXPECT_EQ(controller.Wheel_Transforms.size(), controller.Wheel_Colliders.size());
    const TruckEffects::Tuning& effects = controller.effects.tuning;
    ASSERT_EQ(effects.backLights.size(), 2u);
    for (const Handle<Light>& light : effects.backLights) {
        EXPECT_TRUE(light);
    }
    EXPECT_TRUE(effects.backLightMaterial);
    ASSERT_TRUE(effects.frontLight);
    EXPECT_NE(effects.frontLight->getComponent<Projector>(), nullptr);
    EXPECT_NE(effects.frontLight->getComponent<Light>(), nullptr);
    EXPECT_TRUE(effects.smoke);
    EXPECT_TRUE(effects.roadParticle);
    EXPECT_TRUE(controller.steering.tuning.SteeringWheelTransform);

    const CameraSwitcher* switcher = truck.getComponent<CameraSwitcher>();
    ASSERT_NE(switcher, nullptr);
    // The first anchor is taken as the cab view from here on, for the seat's position and for the
    // gauges.
    ASSERT_EQ(switcher->anchors().size(), 3u) << "cab, wheel and high views";
    const Vec3 seat = switcher->anchors()[0]->transform().position();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const BoxCollider* b) {
        return inside(*b, seat);
    })) << "the cab view sits inside the cab";
    const GameObject& cab = *switcher->anchors()[0];
    EXPECT_FALSE(cab.activeSelf()) << "what the driver sees is drawn only in the cab view";
    // The cab object is inactive at this point, so the search is told to include inactive objects.
    const CabGauges* gauges = cab.getComponentInChildren<CabGauges>(true);
    ASSERT_NE(gauges, nullptr) << "a dashboard in the cab view";
    EXPECT_TRUE(gauges->speedNeedle);
    EXPECT_TRUE(gauges->revNeedle);
    // Both points are brought into the truck's space before subtracting, so z means ahead and y
    // means up whichever way the truck faces. A seat at height 2.0 and z 1.0 with the steering
    // wheel at 1.5 and 1.4 gives y -0.5 and z 0.4, which passes both checks.
    const Vec3 wheelFromEye = truck.transform().inverseTransformPoint(
                                  controller.steering.tuning.SteeringWheelTransform->position()) -
                              truck.transform().inverseTransformPoint(seat);
    EXPECT_GT(wheelFromEye.z, 0.15f) << "the steering wheel ahead of the driver";
    EXPECT_LT(wheelFromEye.y, -0.3f) << "and its rim below the line of sight";
    EXPECT_GT(controller.cameraDistance, 0.0f);
    EXPECT_GT(controller.cameraHeight, 0.0f);

    for (MeshRenderer* renderer : all<MeshRenderer>(truck)) {
        EXPECT_TRUE(renderer->mesh()) << renderer->gameObject().name() << " draws nothing";
    }
    for (RotateScript* spinner : all<RotateScript>(truck)) { // the mixer's drum
        // The local rotation leaves out any movement of the truck itself. The inverse of the old
        // rotation times the new one is the turn made in these 40 frames, and its angle must
        // exceed 5 degrees. A truck without a spinner skips the loop.
        const Quat before = spinner->transform().localRotation();
        ground.frames(40);
        EXPECT_GT(glm::degrees(glm::angle(glm::inverse(before) * spinner->transform().localRotation())), 5.0f)
            << spinner->gameObject().name() << " turns";
    }
    const TruckSound* sound = truck.getComponent<TruckSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->engineClip.isValid());
    EXPECT_LT(sound->minPitch, sound->maxPitch);

    // Comes last so that errors logged while the truck was loaded, dropped and run all count.
    for (const LogEntry& entry : Log::history()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TruckAssetsTest, testing::ValuesIn(catalogue()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // gtest accepts only letters, digits and underscores in a parameter's
                             // name, and no name twice, so the vehicle's name goes through
                             // testName first.
                             return testName(info.param);
                         });

} // namespace
} // namespace hb::test
