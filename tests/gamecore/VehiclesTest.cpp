/*
 * Checks the vehicle table: its order, lookups, ratings, star thresholds and ownership. The
 * catalogue is built on the first call of Vehicles::instance(), which also writes ownership of
 * vehicle 0 to the store, so each test that uses it makes a FreshRun first. Ownership lives in the
 * store under a key made from the vehicle's id, so the table order has to stay as it is for saved
 * games to keep their vehicles.
 */
#include "gamecore/Vehicles.hpp"

#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(Vehicles, BuildingTheCatalogueOwnsTheFirstVehicleOnly) {
    FreshRun run;
    const Vehicles& vehicles = Vehicles::instance();
    EXPECT_EQ(run.store().getInt("is_0_owned"), 1);
    EXPECT_TRUE(vehicles.getByIndex(0)->isOwned());
    EXPECT_FALSE(vehicles.getByIndex(1)->isOwned());
    // Vehicle 1 has no entry at all: a missing key already reads as not owned.
    EXPECT_FALSE(run.store().hasKey("is_1_owned"));
}

TEST(Vehicles, TheFourteenNamesInTableOrder) {
    FreshRun run;
    // The spelling counts, "Caterpiller" included, since lookups and the saved selection compare
    // these names exactly.
    const std::vector<std::string> expected{
        "Ford F550",   "Belarus 922", "Cargostar 1710", "Mack Superliner", "AM General M939",
        "Man TGX",     "Mack DM600",  "Man TGA Mixer",  "Man TGM",         "Iveco Stralis",
        "Scania R730", "Daf XF105",   "Komatsu HA250",  "Caterpiller 777"};
    EXPECT_EQ(Vehicles::instance().getVehicleNames(), expected);
}

TEST(Vehicles, EveryVehicleIsFoundByItsIdAndByItsName) {
    FreshRun run;
    const Vehicles& vehicles = Vehicles::instance();
    for (const Vehicle& vehicle : vehicles.getLevels()) {
        // Comparing addresses shows that both lookups return the table's own record and not a
        // copy, and that no two vehicles share an id or a name.
        EXPECT_EQ(vehicles.getByIndex(vehicle.id), &vehicle) << vehicle.name;
        EXPECT_EQ(vehicles.getByName(vehicle.name), &vehicle) << vehicle.name;
        EXPECT_EQ(vehicle.itemCount, 0) << vehicle.name;
    }
}

TEST(Vehicles, LookupsThatMissGiveNothing) {
    FreshRun run;
    const Vehicles& vehicles = Vehicles::instance();
    // With fourteen vehicles the valid indexes run from 0 to 13.
    EXPECT_EQ(vehicles.getByIndex(14), nullptr);
    EXPECT_EQ(vehicles.getByIndex(-1), nullptr);
    EXPECT_EQ(vehicles.getByIndex(13)->name, "Caterpiller 777");
    EXPECT_EQ(vehicles.getByName("Caterpillar 777"), nullptr) << "the brand is not a name";
    EXPECT_EQ(vehicles.getByName("man tgx"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(vehicles.getByName(""), nullptr);
    EXPECT_EQ(vehicles.getByName("Caterpiller 777")->brand, "Caterpillar 777");
}

TEST(Vehicles, RowsCarryTheirRatingsPricesAndThresholds) {
    FreshRun run;
    struct Row {
        int id;
        float engine, speed, brakes, controls;
        int minStars, price;
        const char* achievement;
    };
    // The rows pair free starters, which have no achievement, with vehicles that need stars and
    // name one.
    const Row rows[] = {
        {0, 0.1f, 1.0f, 0.4f, 0.1f, 0, 0, ""},
        {1, 0.4f, 0.3f, 0.6f, 0.3f, 0, 5500, ""},
        {6, 0.5f, 0.6f, 0.5f, 0.9f, 85, 29000, "achievement_mack_dm600"},
        {11, 0.6f, 0.5f, 0.7f, 0.3f, 155, 87500, "achievement_daf_xf105"},
        {12, 3.0f, 0.7f, 1.0f, 0.3f, 169, 100000, "achievement_komatsu_ha250"},
        {13, 3.0f, 0.5f, 1.0f, 1.0f, 183, 150000, "achievement_caterpiller_777"},
    };
    for (const Row& row : rows) {
        const Vehicle& v = *Vehicles::instance().getByIndex(row.id);
        EXPECT_FLOAT_EQ(v.engine, row.engine) << row.id;
        EXPECT_FLOAT_EQ(v.speed, row.speed) << row.id;
        EXPECT_FLOAT_EQ(v.brakes, row.brakes) << row.id;
        EXPECT_FLOAT_EQ(v.controls, row.controls) << row.id;
        EXPECT_EQ(v.minStarsToUnlock, row.minStars) << row.id;
        EXPECT_EQ(v.price, row.price) << row.id;
        EXPECT_EQ(v.achievementName, row.achievement) << row.id;
    }
}

TEST(Vehicles, UnlockWindows) {
    FreshRun run;
    struct Case {
        int before;
        int after;
        const char* unlocked; // nullptr: none
    };
    // A vehicle unlocks when its threshold is above the old star count and not above the new one.
    // Cargostar 1710 needs 25, so 24 to 25 unlocks it and 25 to 41 does not. From 0 to 200 passes
    // many thresholds, and the earliest vehicle in the table is returned. From -1 to 0 takes in
    // the starters that need no stars, and a count that stays or falls unlocks nothing.
    const Case cases[] = {
        {24, 25, "Cargostar 1710"},  {25, 41, nullptr},
        {0, 200, "Cargostar 1710"},  {-1, 0, "Ford F550"},
        {69, 70, "Man TGX"},         {70, 71, nullptr},
        {41, 42, "Mack Superliner"}, {182, 183, "Caterpiller 777"},
        {183, 500, nullptr},         {0, 0, nullptr},
        {30, 20, nullptr},
    };
    for (const Case& c : cases) {
        const Vehicle* vehicle = Vehicles::instance().getUnlockedVehicle(c.before, c.after);
        // The null case is split off because the other branch reads the name, and its ASSERT stops
        // the test before a null pointer is used.
        if (c.unlocked == nullptr) {
            EXPECT_EQ(vehicle, nullptr) << c.before << " -> " << c.after;
        } else {
            ASSERT_NE(vehicle, nullptr) << c.before << " -> " << c.after;
            EXPECT_EQ(vehicle->name, c.unlocked) << c.before << " -> " << c.after;
        }
    }
}

TEST(Vehicle, OnlyAStoredOneCountsAsOwned) {
    FreshRun run;
    const Vehicle& man = *Vehicles::instance().getByName("Man TGX");
    EXPECT_EQ(man.ownershipKey(), "is_5_owned");
    // The first pair is spelled out so that the list's element type can be deduced; the braces
    // after it take on that type.
    for (const auto& [stored, owned] :
         {std::pair{0, false}, {1, true}, {2, false}, {3, false}, {-1, false}}) {
        run.store().setInt("is_5_owned", stored);
        EXPECT_EQ(man.isOwned(), owned) << stored;
    }
    // The store keeps the type with the value, so a text entry under the key does not read as a
    // number.
    run.store().setString("is_5_owned", "1");
    EXPECT_FALSE(man.isOwned()) << "a text is not the number 1";
}

TEST(Vehicle, BuyingWritesOwnershipAndLeavesMoneyAlone) {
    FreshRun run;
    const Vehicle& cat = *Vehicles::instance().getByIndex(13);
    cat.buy();
    EXPECT_EQ(run.store().getInt("is_13_owned"), 1);
    EXPECT_TRUE(cat.isOwned());
    // Buying neither checks nor charges the price, so the caller has to take the money.
    EXPECT_FALSE(run.store().hasKey("money"));
}

TEST(Vehicle, TheConstructorsSetOnlyWhatTheyAreGiven) {
    const Vehicle named(3, "Custom");
    EXPECT_EQ(named.brand, "");
    EXPECT_EQ(named.price, 0);
    // The four numbers are engine, speed, brakes and controls in that order; the last one is
    // checked because a mix-up of the order would show there.
    const Vehicle rated(4, "Rated", "Brand", 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(rated.brand, "Brand");
    EXPECT_FLOAT_EQ(rated.controls, 0.4f);
    EXPECT_EQ(rated.minStarsToUnlock, 0);
    EXPECT_EQ(rated.achievementName, "");
}

} // namespace
} // namespace hb::test
