// Every level of the catalogue, started as its mission tile starts it and driven by the autopilot, is
// won within its time limit, and not so far off its good-finish time that three stars are out of reach.
#include "../player/FreshRun.hpp"
#include "../support/TestNames.hpp"
#include "app/ShellCommand.hpp"
#include "gamecore/Levels.hpp"
#include "platform/scene/SceneManager.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

// Holds plain copies of the id and name, so a test parameter needs nothing from the world that
// catalogue() builds and drops again.
struct CatalogueLevel {
    int id;
    std::string name;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing parameter as
// its id and name instead of raw bytes.
void PrintTo(const CatalogueLevel& level, std::ostream* out) {
    *out << level.id << " " << level.name;
}

// Called while the suite is being instantiated, before any test body runs. The world and the scene
// manager stay alive until the list has been copied out.
std::vector<CatalogueLevel> catalogue() {
    FreshRun run;
    SceneManager scenes(run.world, HB_SOURCE_DIR "/assets");
    std::vector<CatalogueLevel> out;
    for (const auto& level : Levels::instance().levels) {
        out.push_back({level->id(), level->name});
    }
    return out;
}

class CatalogueLevels : public testing::TestWithParam<CatalogueLevel> {};

TEST_P(CatalogueLevels, TheAutopilotWinsWithinTheLimit) {
    const CatalogueLevel& level = GetParam();
    // A new data folder for each level keeps the stored progress of one run out of the next.
    const TempDir scratch;
    const auto report = scratch.path() / "r.json";
    const CommandRun run = runCommand(std::string(HB_HAULBOUND) + " --headless --autopilot --level " +
                                      std::to_string(level.id) + " --max-seconds 900 --data-dir " +
                                      (scratch.path() / "data").string() + " --report " + report.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(report);
    // With exceptions off, a missing or broken report parses to a discarded value, which fails the
    // is_object() check below and prints the run's output.
    const nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(result.is_object()) << run.output;
    EXPECT_EQ(result["level"]["id"], level.id);
    EXPECT_EQ(result["errors"], 0) << run.output;
    EXPECT_TRUE(result["win"]) << result["failureReason"] << " after " << result["gameTime"] << " s";
    EXPECT_GT(result["timerTime"].get<double>(), 0.0) << "time left on the level clock";
    EXPECT_GE(result["stars"].get<int>(), 2) << "the good-finish time is far below what the autopilot drives";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueLevels, testing::ValuesIn(catalogue()),
                         [](const testing::TestParamInfo<CatalogueLevel>& info) {
                             // The id in front keeps two levels of the same name apart, since
                             // GoogleTest refuses duplicate test names.
                             return std::to_string(info.param.id) + "_" + testName(info.param.name);
                         });

} // namespace
} // namespace hb::test
