/*
 * Checks the Registry, which keeps named values for one run in memory, and its handling of the
 * selected vehicle, which is also saved in the preference store. Finding a selection goes through
 * three sources in order: the one already made in this run, the saved name if the catalogue knows
 * it, and the catalogue's first vehicle.
 */
#include "gamecore/Registry.hpp"

#include "gamecore/Vehicles.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(Registry, NamesNeverSetReadAsZeroOrEmpty) {
    FreshRun run;
    EXPECT_EQ(Registry::getInt("FullyDamaged"), 0);
    EXPECT_EQ(Registry::getFloat("anything"), 0.0f);
    EXPECT_EQ(Registry::getString("anything"), "");
}

TEST(Registry, ASetReplacesTheValueAndIsNeverStored) {
    FreshRun run;
    Registry::setInt("FullyDamaged", 1);
    Registry::setInt("FullyDamaged", 0);
    Registry::setFloat("f", 2.5f);
    Registry::setString("s", "a");
    Registry::setString("s", "b");
    EXPECT_EQ(Registry::getInt("FullyDamaged"), 0);
    EXPECT_EQ(Registry::getFloat("f"), 2.5f);
    EXPECT_EQ(Registry::getString("s"), "b");
    // Setting the same name twice leaves one entry, and the store below stays empty because plain
    // registry values last only for the run.
    EXPECT_EQ(run.core().registry.integers.size(), 1u);
    EXPECT_TRUE(run.store().entries().empty());
}

TEST(Registry, TheSelectionStartsEmptyInANewRunWhateverWasSaved) {
    FreshRun run;
    Registry::setSelectedVehicle("Man TGX");
    EXPECT_EQ(run.store().getString("Memory_SelectedVehicleName"), "Man TGX");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Man TGX");

    // The restart drops the registry but keeps the store, so the saved name is not a selection
    // until getSelectedOrSavedVehicle() adopts it.
    run.restart();
    EXPECT_EQ(Registry::getSelectedVehicle(), "");
    EXPECT_EQ(Registry::getSelectedOrSavedVehicle(), "Man TGX");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Man TGX") << "the saved name becomes the selection";
}

TEST(Registry, WithNothingSavedTheFirstCatalogueVehicleIsSelected) {
    FreshRun run;
    EXPECT_EQ(Registry::getSelectedOrSavedVehicle(), "Ford F550");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Ford F550");
    // Falling back to the first vehicle with nothing saved also writes it to the store.
    EXPECT_EQ(run.store().getString("Memory_SelectedVehicleName"), "Ford F550");
}

TEST(Registry, ASavedNameThatIsNoVehicleSelectsTheFirstAndStays) {
    FreshRun run;
    run.store().setString("Memory_SelectedVehicleName", "Tractor 3000");
    EXPECT_EQ(Registry::getSelectedOrSavedVehicle(), "Ford F550");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Ford F550");
    // Unlike the case with nothing saved, the fallback here stays in memory: the unknown name is
    // not overwritten, and a warning in the log tells of it.
    EXPECT_EQ(run.store().getString("Memory_SelectedVehicleName"), "Tractor 3000");
    EXPECT_TRUE(logged("the preference \"Memory_SelectedVehicleName\" names no vehicle of the catalogue "
                       "(\"Tractor 3000\"); the game uses its default this run and keeps the stored value"));
}

TEST(Registry, AnExistingSelectionIsKept) {
    FreshRun run;
    run.store().setString("Memory_SelectedVehicleName", "Daf XF105");
    // Written straight to the registry, this name counts as the run's selection without being
    // saved. It wins over the saved vehicle, and looking it up does not change the store.
    Registry::setString("SelectedVehicleName", "Man TGM");
    EXPECT_EQ(Registry::getSelectedOrSavedVehicle(), "Man TGM");
    EXPECT_EQ(run.store().getString("Memory_SelectedVehicleName"), "Daf XF105");
}

} // namespace
} // namespace hb::test
