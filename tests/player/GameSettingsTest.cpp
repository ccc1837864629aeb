/*
 * Checks how the control type and the speed unit travel between enum values and the names kept in
 * the preference store. A missing or empty name is replaced by the default, which is written back,
 * while a name or type that is not understood gives the default and stays in the store. The first
 * read is cached for as long as the game core lives, so a test has to write to the store before it
 * calls a getter, and needs a new or restarted run to see another stored value.
 */
#include "player/GameSettings.hpp"

#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using Control = GameSettings::controlType;
using Units = GameSettings::speedUnits;

TEST(GameSettings, AFreshStoreFallsBackToButtonsAndKilometresAndStoresThem) {
    FreshRun run;
    // The getter comes first on purpose: reading the setting is what stores the default that the
    // next line looks for.
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::KMH);
    EXPECT_EQ(run.store().getString("SpeedUnits"), "KMH");
    EXPECT_EQ(GameSettings::getControlType(), Control::LRButtons);
    EXPECT_EQ(run.store().getString("ControlType"), "LRButtons");
}

TEST(GameSettings, AnEmptyStoredNameFallsBackToo) {
    FreshRun run;
    run.store().setString("ControlType", "");
    run.store().setString("SpeedUnits", "");
    EXPECT_EQ(GameSettings::getControlType(), Control::LRButtons);
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::KMH);
    EXPECT_EQ(run.store().getString("ControlType"), "LRButtons");
    EXPECT_EQ(run.store().getString("SpeedUnits"), "KMH");
}

TEST(GameSettings, StoredNamesAreReadBackAsTheirValues) {
    const std::pair<const char*, Control> controls[] = {
        {"LRButtons", Control::LRButtons}, {"SWheel", Control::SWheel}, {"Gyro", Control::Gyro}};
    for (const auto& [name, value] : controls) {
        // A run for each name, because a value cached in the previous round would hide the one
        // stored now.
        FreshRun run;
        run.store().setString("ControlType", name);
        EXPECT_EQ(GameSettings::getControlType(), value) << name;
        EXPECT_EQ(run.store().getString("ControlType"), name) << "nothing rewritten for " << name;
    }
    const std::pair<const char*, Units> units[] = {{"KMH", Units::KMH}, {"MPH", Units::MPH}};
    for (const auto& [name, value] : units) {
        FreshRun run;
        run.store().setString("SpeedUnits", name);
        EXPECT_EQ(GameSettings::getSpeedUnits(), value) << name;
    }
}

TEST(GameSettings, ASetIsStoredByNameAndSurvivesANewRun) {
    FreshRun run;
    GameSettings::setControlType(Control::Gyro);
    GameSettings::setSpeedUnits(Units::MPH);
    EXPECT_EQ(run.store().getString("ControlType"), "Gyro");
    EXPECT_EQ(run.store().getString("SpeedUnits"), "MPH");
    // Drops the cached values along with the old game core but keeps the store, so the getters
    // below have to work from the stored names.
    run.restart();
    EXPECT_EQ(GameSettings::getControlType(), Control::Gyro);
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::MPH);
}

TEST(GameSettings, TheFirstReadIsCachedForTheRun) {
    FreshRun run;
    run.store().setString("SpeedUnits", "MPH");
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::MPH);
    // Changed after the first read, so the getter keeps answering MPH although the store now says
    // KMH.
    run.store().setString("SpeedUnits", "KMH");
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::MPH);
}

// Perhaps a later version's setting: this run uses the fallback, and the stored name stays.
TEST(GameSettings, AnUnknownStoredNameIsReportedAndKept) {
    // Names are compared with their case, so "gyro" is as unknown as "Joystick". "None" is refused
    // as well.
    for (const char* stored : {"Joystick", "None", "gyro"}) {
        FreshRun run;
        run.store().setString("ControlType", stored);
        EXPECT_EQ(GameSettings::getControlType(), Control::LRButtons) << stored;
        EXPECT_EQ(run.store().getString("ControlType"), stored);
        EXPECT_TRUE(logged("the preference \"ControlType\" holds the unknown name \"" + std::string(stored) +
                           "\"; the game uses its default this run and keeps the stored value"))
            << stored;
    }
    FreshRun run;
    // 2 is also the number of MPH in the enum, yet the result is KMH: a stored number is not
    // turned into an enum value.
    run.store().setInt("SpeedUnits", 2);
    EXPECT_EQ(GameSettings::getSpeedUnits(), Units::KMH);
    EXPECT_EQ(run.store().getInt("SpeedUnits"), 2) << "a number where a name belongs stays too";
}

TEST(GameSettings, TheFixedNumbers) {
    EXPECT_EQ(GameSettings::defaultMoney, 50000);
    EXPECT_EQ(GameSettings::defaultExperience, 0);
    EXPECT_FLOAT_EQ(GameSettings::speedMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(GameSettings::fullyDamageMinForce, 5.0f);
    EXPECT_FALSE(GameSettings::unlockAll);
    // Pins the numbers behind the enum values, so that reordering the enum does not pass
    // unnoticed.
    EXPECT_EQ(static_cast<int>(Control::Gyro), 3);
    EXPECT_EQ(static_cast<int>(Units::MPH), 2);
}

} // namespace
} // namespace hb::test
