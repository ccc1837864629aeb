/*
 * Checks that the four rating bars of a garage take on the ratings of the selected vehicle within
 * one frame, and are left alone while the selection stays. The fixture wires four bars into one
 * manager; the test selects a vehicle by name through Registry, runs a frame and reads the bars' x
 * scales back. bars() and ratings() list the four values in the same order and the comparison goes
 * by index, so the two must change together.
 */
#include "ui/ObjectParameterManager.hpp"

#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Four horizontal bars of full length 1, so a bar's x scale reads its rating.
class VehicleBars : public testing::Test {
protected:
    VehicleBars() {
        GameObject& garage = GameObject::createUnattached("Properties");
        manager = &garage.addComponent<ObjectParameterManager>();
        for (Handle<ProgressBarScript>* bar : bars()) {
            GameObject& object = GameObject::create("PropertiesLoadBar");
            object.transform().setParent(&garage.transform());
            *bar = &object.addComponent<ProgressBarScript>();
        }
        // Attached last, so the manager already has its four bars when it enters the scene.
        run.world.attach(garage, *run.world.activeScene());
    }

    std::vector<Handle<ProgressBarScript>*> bars() {
        return {&manager->engineProgress, &manager->speedProgress, &manager->brakesProgress,
                &manager->controlsProgress};
    }
    std::vector<float> lengths() {
        std::vector<float> out;
        for (Handle<ProgressBarScript>* bar : bars()) {
            out.push_back((*bar)->transform().localScale().x);
        }
        return out;
    }
    static std::vector<float> ratings(const Vehicle& vehicle) {
        return {vehicle.engine, vehicle.speed, vehicle.brakes, vehicle.controls};
    }
    static void expectShown(const std::vector<float>& shown, const Vehicle& vehicle) {
        const std::vector<float> expected = ratings(vehicle);
        // Runs over the ratings, so shown must hold at least as many entries, here four.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(shown[i], expected[i], 1e-5f) << vehicle.name << ", bar " << i;
        }
    }

    FreshRun run;
    ObjectParameterManager* manager = nullptr;
};

TEST_F(VehicleBars, ASelectionChangeShowsInTheSameFrameAndStayingNeverSetsThemAgain) {
    const std::vector<Vehicle>& vehicles = Vehicles::instance().getLevels();
    ASSERT_GE(vehicles.size(), 2u);
    const Vehicle& first = vehicles[0];
    const Vehicle& second = vehicles[1];
    // With equal ratings the last check would pass even if the bars were not updated.
    ASSERT_NE(ratings(first), ratings(second)) << "the fixture needs two vehicles told apart by their bars";

    Registry::setSelectedVehicle(first.name);
    run.world.frame(0.02f);
    expectShown(lengths(), first);

    // A bar moved by something else stays put while the selection stays.
    manager->engineProgress->transform().setLocalScale({0.01f, 1, 1});
    // A rewrite during these five frames would bring the engine rating back and lose the 0.01.
    for (int i = 0; i < 5; ++i) {
        run.world.frame(0.02f);
    }
    EXPECT_FLOAT_EQ(manager->engineProgress->transform().localScale().x, 0.01f);

    Registry::setSelectedVehicle(second.name);
    run.world.frame(0.02f);
    expectShown(lengths(), second);
}

} // namespace
} // namespace hb::test
