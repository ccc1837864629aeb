// The menu played as a player plays it, by taps on the objects' names, each tour in one run of the
// game from a fresh install; the report's store is what the next start would find.
#include "app/ShellCommand.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

struct Tour {
    CommandRun run;
    nlohmann::json report;
};

Tour play(const std::string& scenario, const std::string& flags = "") {
    const TempDir scratch;
    const auto report = scratch.path() / "report.json";
    Tour tour{runCommand(std::string(HB_HAULBOUND) + " --headless " + flags + " --data-dir " +
                         (scratch.path() / "data").string() + " --script " HB_SOURCE_DIR "/tools/scenarios/" +
                         scenario + " --report " + report.string()),
              {}};
    std::ifstream in(report);
    tour.report = nlohmann::json::parse(in, nullptr, false);
    return tour;
}

int timesPlayed(const nlohmann::json& report, const std::string& sound) {
    return report["sounds"].value(sound, 0);
}

// Home, missions, the first tile; the autopilot wins; the menu button; the first tile shows its stars
// and the second is open, the third still locked and refusing; the garage: two vehicles on, a purchase,
// three more and another, one the money does not reach, and a test drive of the one bought.
TEST(MenuTour, FromAFreshInstallThroughTheMissionsAndTheGarageIntoATestDrive) {
    const Tour tour = play("menu_tour.json", "--autopilot");
    ASSERT_EQ(tour.run.exitCode, 0) << tour.run.output;
    const nlohmann::json& report = tour.report;
    ASSERT_TRUE(report.is_object()) << tour.run.output;
    EXPECT_FALSE(report.contains("scenarioError")) << report.value("scenarioError", "");
    EXPECT_EQ(report["errors"], 0) << tour.run.output;
    const nlohmann::json& store = report["store"];
    EXPECT_EQ(store["is_level_ + 0_passed"], 1);
    const int stars = store["experience_0"].get<int>();
    EXPECT_GE(stars, 1);
    EXPECT_EQ(store["total_experience"], stars);
    EXPECT_FALSE(store.contains("is_level_ + 2_passed")) << "the locked tile started nothing";
    constexpr int startMoney = 50000, firstWin = 1500, cargostar = 7000, manTgx = 20000;
    EXPECT_EQ(store["money"], startMoney + firstWin - cargostar - manTgx);
    EXPECT_EQ(store["is_2_owned"], 1);
    EXPECT_EQ(store["is_5_owned"], 1);
    EXPECT_FALSE(store.contains("is_6_owned")) << "not enough money for the Mack DM600";
    EXPECT_EQ(timesPlayed(report, "sounds/button_click_fail.wav"), 2)
        << "the locked tile and the failed purchase";
    EXPECT_EQ(report["scene"], "StartingScene");
    EXPECT_EQ(report["level"]["name"], "Test drive");
    EXPECT_EQ(report["vehicle"], "Man TGX");
}

// The back key and Escape go one page back; on the home page they ask first; quitting from there
// ends the run at once with what the pages stored.
TEST(MenuTour, BackKeysGoOnePageBackAndQuittingFromTheHomePageAsksFirst) {
    const Tour tour = play("menu_back_keys.json");
    ASSERT_EQ(tour.run.exitCode, 0) << tour.run.output;
    const nlohmann::json& report = tour.report;
    ASSERT_TRUE(report.is_object()) << tour.run.output;
    EXPECT_FALSE(report.contains("scenarioError")) << report.value("scenarioError", "");
    EXPECT_EQ(report["errors"], 0) << tour.run.output;
    EXPECT_LT(report["realTime"].get<double>(), 10.0) << "quit by the dialog, long before the last step";
    EXPECT_EQ(report["scene"], "Menu");
    EXPECT_EQ(report["store"]["Overlay"], 3);
    EXPECT_EQ(report["store"]["ControlType"], "SWheel");
}

} // namespace
} // namespace hb::test
