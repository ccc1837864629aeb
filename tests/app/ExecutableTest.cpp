#include "platform/store/PreferenceStore.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace hb::test {
namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

GameRun runGame(const std::string& arguments) {
    std::string command = std::string(HB_HAULBOUND) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Executable, ExitCodesOfTheCommandLine) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string outputContains;
    };
    const std::vector<Case> cases = {
        {"--help", 0, "--max-seconds S"},
        {"--version", 0, "haulbound "},
        {"--no-such-flag", 2, "unknown flag \"--no-such-flag\""},
        {"--level", 2, "--level needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.output.find(c.outputContains), std::string::npos) << run.output;
    }
}

TEST(Executable, PrefsDumpPrintsTheStoreOfTheDataFolder) {
    auto dir = std::filesystem::temp_directory_path() / "hb_exec_prefs";
    std::filesystem::remove_all(dir);
    {
        auto store = PreferenceStore::open(dir);
        store->setInt("money", 50000);
        store->setString("SelectedVehicleName", "Mack DM600");
    }
    GameRun run = runGame("--data-dir " + dir.string() + " --prefs-dump");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("\"money\": 50000"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"SelectedVehicleName\": \"Mack DM600\""), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(Executable, AHeadlessRunEndsWithItsReport) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string level; // name in the report; empty when no level started
    };
    const auto dir = std::filesystem::temp_directory_path() / "hb_exec_runs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "bad.json") << R"({"steps": [{"at": 0.1, "tap": "NoSuchButton"}]})"; }
    const std::vector<Case> cases = {
        {"--level 0 --max-seconds 1", 0, "Morning Run"},
        {"--level 999 --max-seconds 1", 2, ""},
        {"--vehicle \"No Such Truck\" --max-seconds 1", 2, ""},
        {"--level 0 --max-seconds 5 --script " + (dir / "bad.json").string(), 3, "Morning Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto data = dir / "data";
        std::filesystem::remove_all(data);
        GameRun run = runGame("--headless --data-dir " + data.string() + " --report " +
                              (dir / "r.json").string() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        const nlohmann::json report = readJson(dir / "r.json");
        ASSERT_TRUE(report.is_object()) << run.output;
        if (c.level.empty()) {
            EXPECT_TRUE(report["level"].is_null() || report["level"]["id"] == -1);
        } else {
            EXPECT_EQ(report["level"]["name"], c.level);
        }
        std::filesystem::remove(dir / "r.json");
    }
    std::filesystem::remove_all(dir);
}

// The whole game end to end: the driving scene, the world sections, the truck, physics, the course,
// the rules and the store, with the autopilot at the wheel.
TEST(Executable, TheAutopilotWinsTheFirstLevelAndItsProgressIsStored) {
    const auto dir = std::filesystem::temp_directory_path() / "hb_exec_autopilot";
    std::filesystem::remove_all(dir);
    GameRun run = runGame("--headless --level 0 --autopilot --max-seconds 200 --data-dir " +
                          (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = readJson(dir / "r.json");
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_TRUE(report["win"]) << report.dump(2);
    EXPECT_GE(report["stars"].get<int>(), 1);
    EXPECT_LT(report["gameTime"].get<double>(), 90.0) << "within the level's time limit";
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["store"]["is_level_ + 0_passed"], 1);
    EXPECT_EQ(report["store"]["experience_0"], report["stars"]);
    EXPECT_GT(report["store"]["money"].get<int>(), 50000) << "the first win pays the level's price";
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace hb::test
