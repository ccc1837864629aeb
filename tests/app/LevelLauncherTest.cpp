/*
 * Runs a table of starts, each in a new PlaySession: a stored selection is written if the case has
 * one, the options are launched, and the resulting level, vehicle, mode and store are checked. The
 * selection must be in the store before the launch, since the launch is what reads it.
 */
#include "PlaySession.hpp"
#include "gamecore/Registry.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

// Free roam and test drives from the command line start as the garage's buttons do, with the vehicle
// the garage shows first unless --vehicle names another.
TEST(LevelLauncher, FreeRoamAndTestDrivesTakeTheVehicleTheGarageShowsFirst) {
    struct Case {
        const char* name;
        std::optional<std::string> saved; // the stored selection of an earlier run
        bool testDrive;
        std::string vehicleFlag;
        std::string drives;
    };
    // The cases fix the order of choice: the flag wins over a stored name, a stored name counts
    // only if the catalogue knows it, and otherwise the Ford F550 is driven.
    const Case cases[] = {
        {"free roam on a new store", std::nullopt, false, "", "Ford F550"},
        {"a test drive on a new store", std::nullopt, true, "", "Ford F550"},
        {"free roam after a selection", "Mack DM600", false, "", "Mack DM600"},
        {"a test drive after a selection", "Man TGX", true, "", "Man TGX"},
        {"a stored name the catalogue does not know", "Old Hauler", false, "", "Ford F550"},
        {"--vehicle over the stored selection", "Mack DM600", false, "Man TGX", "Man TGX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySession session;
        if (c.saved) {
            session.run.store().setString("Memory_SelectedVehicleName", *c.saved);
        }
        app::Options options;
        options.freeRoam = !c.testDrive;
        options.testDrive = c.testDrive;
        options.vehicle = c.vehicleFlag;
        ASSERT_TRUE(session.launch(options));
        const GameManager& game = GameManager::instance();
        // Free roam runs under this level name too, so only the testDrive flag below tells the two
        // modes apart.
        EXPECT_EQ(game.currentLevel->name, "Test drive");
        EXPECT_EQ(game.currentLevel->vehicle, c.drives);
        EXPECT_EQ(game.testDrive, c.testDrive);
        EXPECT_EQ(game.concreteScene, "Mountains");
        EXPECT_NE(GameScript::instance()->currentVehicleController.get(), nullptr) << "a truck to drive";
        // The launch also stores its choice: "Old Hauler" is replaced by "Ford F550", and a
        // vehicle given by flag overwrites the earlier selection.
        EXPECT_EQ(Registry::getSelectedVehicle(), c.drives);
        EXPECT_EQ(session.run.store().getString("Memory_SelectedVehicleName", ""), c.drives);
    }
}

} // namespace
} // namespace hb::test
