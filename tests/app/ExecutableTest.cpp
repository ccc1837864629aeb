/*
 * Starts the built game as a separate process through the shell and judges it from outside, by its
 * exit code, its printed text and the JSON report it leaves. Tests prepare a scratch folder first,
 * by filling a preference store, writing a scenario or damaging a copy of the assets, then call
 * runGame and read the report back with readJson. The expected codes are 0 for success, 2 for a
 * request that cannot be met, 3 for a scenario step that fails during play, 4 for an unusable
 * scenario file, 5 for content that cannot be loaded and 6 for an output that was not written.
 */
#include "../player/FreshRun.hpp"
#include "../support/TestNames.hpp"
#include "app/ShellCommand.hpp"
#include "gamecore/Vehicles.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

using GameRun = CommandRun;

// `environment`: assignments put before the command, as a shell reads them.
GameRun runGame(const std::string& arguments, const std::string& environment = "") {
    // Both strings reach the shell unquoted, so a caller must put its own quotes around a value
    // with spaces, such as a vehicle name.
    return runCommand(environment + " " + std::string(HB_HAULBOUND) + " " + arguments);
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
        // Not a fatal check, so a wrong code still lets the text comparison run and show the
        // output.
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.output.find(c.outputContains), std::string::npos) << run.output;
    }
}

TEST(Executable, PrefsDumpPrintsTheStoreOfTheDataFolder) {
    const TempDir scratch;
    const auto& dir = scratch.path();
    {
        // The block ends the life of this store before the game opens the same folder in its own
        // process.
        auto store = PreferenceStore::open(dir);
        store->setInt("money", 50000);
        store->setString("SelectedVehicleName", "Mack DM600");
    }
    GameRun run = runGame("--data-dir " + dir.string() + " --prefs-dump");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("\"money\": 50000"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"SelectedVehicleName\": \"Mack DM600\""), std::string::npos) << run.output;
}

// Returns a discarded value instead of throwing when the file is missing or malformed. Callers
// check is_object() before they index into it.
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
    const TempDir scratch;
    // The file is valid JSON and names a button that does not exist. That comes to light when the
    // step is played, so the run ends with 3 and its report still names the level.
    const auto& dir = scratch.path();
    { std::ofstream(dir / "bad.json") << R"({"steps": [{"at": 0.1, "tap": "NoSuchButton"}]})"; }
    const std::vector<Case> cases = {
        {"--level 0 --max-seconds 1", 0, "Morning Run"},
        {"--max-seconds 1", 0, ""}, // the menu
        {"--level 999 --max-seconds 1", 2, ""},
        {"--vehicle \"No Such Truck\" --max-seconds 1", 2, ""},
        {"--level 0 --max-seconds 5 --script " + (dir / "bad.json").string(), 3, "Morning Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto data = dir / "data";
        // Each row starts without the progress or settings that the row before it stored.
        std::filesystem::remove_all(data);
        GameRun run = runGame("--headless --data-dir " + data.string() + " --report " +
                              (dir / "r.json").string() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        const nlohmann::json report = readJson(dir / "r.json");
        ASSERT_TRUE(report.is_object()) << run.output;
        if (c.level.empty()) {
            // The null check must come first: indexing a const null value by key is an error in
            // the JSON library, and the short circuit avoids it.
            EXPECT_TRUE(report["level"].is_null() || report["level"]["id"] == -1);
        } else {
            EXPECT_EQ(report["level"]["name"], c.level);
        }
        // Without this, a run that wrote no report would be judged by the one from the previous
        // row.
        std::filesystem::remove(dir / "r.json");
    }
}

// A copy of the shipped assets that a test may damage.
struct AssetCopy {
    // Must stay declared before root, which is initialised from it. Members are destroyed in
    // reverse order, so the folder also outlives the path.
    const TempDir scratch;
    const std::filesystem::path root = scratch.path() / "assets";
    AssetCopy() {
        std::filesystem::copy(HB_SOURCE_DIR "/assets", root, std::filesystem::copy_options::recursive);
    }
    void write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }
    // Passed to runGame as its environment, which points the game at the damaged copy instead of
    // the shipped assets.
    std::string environment() const { return "HAULBOUND_ASSETS=" + root.string(); }
};

// Each way a run cannot do what it was asked ends with its own code and a message naming the file.
TEST(Executable, ARunThatCannotStartExitsWithItsCodeAndTheLocatedMessage) {
    struct Case {
        std::string label;
        // Runs after the assets are copied and before the game starts. The scenario rows ignore
        // the copy and write their own file instead.
        std::function<void(const AssetCopy&)> damage;
        std::string arguments;
        int exitCode;
        std::vector<std::string> outputContains;
    };
    const TempDir scratch;
    const auto& dir = scratch.path();
    const std::string scenario = (dir / "s.json").string();
    const auto none = [](const AssetCopy&) {};
    const std::vector<Case> cases = {
        {"missing scenario",
         none,
         "--script " + (dir / "nothing.json").string(),
         4,
         {"nothing.json: cannot be read"}},
        {"broken scenario",
         [&](const AssetCopy&) { std::ofstream(scenario) << "{\"steps\": [\n{\"at\": 1,}]}"; },
         "--script " + scenario,
         4,
         {"s.json: line 2, column 10: broken JSON"}},
        {"scenario of wrong types",
         [&](const AssetCopy&) { std::ofstream(scenario) << R"({"steps": [{"at": "soon", "quit": true}]})"; },
         "--script " + scenario,
         4,
         {"s.json: steps[0]: at: expected a time in seconds"}},
        {"scenario number that would wrap",
         [&](const AssetCopy&) {
             // 4294967297 is 2 to the power of 32 plus 1. Cut to 32 bits it would become 1, a
             // valid frame count, so the range has to be checked before the number is narrowed.
             std::ofstream(scenario)
                 << R"({"steps": [{"at": 0, "drag": {"from": [1, 1], "by": [1, 1], "frames": 4294967297}}]})";
         },
         "--script " + scenario,
         4,
         {"drag.frames: expected a whole number from 1 to 2147483647"}},
        {"no truck",
         [](const AssetCopy& assets) {
             // Well-formed JSON with an unknown part type, so the failure comes from building the
             // truck and not from parsing. The row expects both the located cause and its
             // consequence, the level without a truck.
             assets.write("resources/Trucks/Ford F550.json",
                          R"({"object": {"components": [{"type": "NoSuchPart"}]}})");
         },
         "--vehicle \"Ford F550\"",
         5,
         {"Trucks/Ford F550.json: object.components[0].type: unknown component type \"NoSuchPart\"",
          "the level has no truck to drive"}},
        {"no scene",
         [](const AssetCopy& assets) { std::filesystem::remove(assets.root / "scenes/StartingScene.json"); },
         "",
         5,
         {"scenes/StartingScene.json", "the scene \"StartingScene\" cannot be loaded"}},
        {"a number beyond double range in the scene",
         [](const AssetCopy& assets) {
             std::ifstream in(assets.root / "scenes/StartingScene.json");
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             text.insert(text.find('[') + 1, "{\"transform\": {\"position\": [1e400, 0, 0]}},");
             assets.write("scenes/StartingScene.json", text);
         },
         "",
         5,
         {"StartingScene.json: line 2, column 42: the number 1e400 is outside the range of a double"}},
        {"a number beyond double range in the project settings",
         [](const AssetCopy& assets) {
             std::ifstream in(assets.root / "ProjectSettings.json");
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // The shipped file opens with its brace at column 1, so the inserted key and colon
             // fill columns 2 to 8, a blank takes 9 and the number starts at 10, as the expected
             // message says.
             text.insert(text.find('{') + 1, "\"size\": -1e400,");
             assets.write("ProjectSettings.json", text);
         },
         "",
         5,
         {"ProjectSettings.json: line 1, column 10: the number -1e400 is outside the range of a double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new copy for every case, so the damage of one never reaches the next or the source
        // tree.
        const AssetCopy assets;
        c.damage(assets);
        const auto data = dir / "data";
        std::filesystem::remove_all(data);
        // A report left by the previous case would also contain startError and hide a run that
        // wrote none.
        std::filesystem::remove(dir / "r.json");
        GameRun run = runGame("--headless --level 0 --max-seconds 2 --data-dir " + data.string() +
                                  " --report " + (dir / "r.json").string() + " " + c.arguments,
                              assets.environment());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        // Each part is searched for on its own, so the order of the messages and the text between
        // them are free to change.
        for (const std::string& part : c.outputContains) {
            EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
        }
        const nlohmann::json report = readJson(dir / "r.json");
        // Even a run that never starts must leave a report, with the reason under startError. The
        // object check guards the lookup when the file is missing.
        EXPECT_TRUE(report.is_object() && report.contains("startError")) << report.dump();
    }
}

TEST(Executable, AnOutputAskedForThatIsNotWrittenIsNoSuccess) {
    const TempDir scratch;
    const auto& dir = scratch.path();
    struct Case {
        std::string arguments;
        std::string message;
        std::string environment;
    };
    // The first row asks for a picture at 30 s while the run stops after 1 s. The other two aim at
    // a folder that does not exist.
    const Case cases[] = {
        {"--screenshot " + (dir / "late.png").string() + " --at 30",
         "late.png was not written (the run ended before the time given with --at)"},
        {"--report " + (dir / "no/such/folder/r.json").string(), "r.json cannot be written"},
        {"--script " + (dir / "shot.json").string(),
         "screenshot " + (dir / "no/such/folder/s.png").string() + " was not written",
         // The leak checker's own tracer can fall over at the exit of a run that drew pictures.
         "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\""},
    };
    // The raw string is closed around the path and opened again after it, so the path enters the
    // JSON without escaping. The file has to exist before the loop reaches the last row.
    std::ofstream(dir / "shot.json") << R"({"steps": [{"at": 0.2, "screenshot": ")" +
                                            (dir / "no/such/folder/s.png").string() + R"("}]})";
    for (const Case& c : cases) {
        GameRun run = runGame("--headless --level 0 --max-seconds 1 --data-dir " + (dir / "data").string() +
                                  " " + c.arguments,
                              c.environment);
        EXPECT_EQ(run.exitCode, 6) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// A flipped bit in a stored text must not cost the report or the dump.
TEST(Executable, TextThatIsNotUtf8IsDumpedWithReplacementCharacters) {
    const TempDir scratch;
    const auto& dir = scratch.path();
    {
        auto store = PreferenceStore::open(dir / "data");
        // The byte E9 opens a three-byte sequence in UTF-8, and here the text ends right after it.
        // The dump must show EF BF BD in its place, the encoding of the replacement character
        // U+FFFD.
        store->setString("playerName", "Jos\xe9");
        // FF never occurs in UTF-8. The hex escape ends before the k because that is not a hex
        // digit; a following letter from a to f would be swallowed into it.
        store->setInt("bad\xffkey", 7);
    }
    GameRun dump = runGame("--data-dir " + (dir / "data").string() + " --prefs-dump");
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("\"playerName\": \"Jos\xef\xbf\xbd\""), std::string::npos) << dump.output;
    // The repair is not silent: a message names the key concerned, and for a damaged key it shows
    // the repaired spelling.
    EXPECT_NE(dump.output.find("store key \"playerName\": the text is not valid UTF-8"), std::string::npos)
        << dump.output;
    EXPECT_NE(dump.output.find("store key \"bad\xef\xbf\xbdkey\": the key is not valid UTF-8"),
              std::string::npos)
        << dump.output;

    // The same damaged store is now read by a played run, because the report writes out the store
    // as well and must survive it too.
    GameRun run = runGame("--headless --level 0 --max-seconds 1 --data-dir " + (dir / "data").string() +
                          " --report " + (dir / "r.json").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = readJson(dir / "r.json");
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report["store"]["playerName"], "Jos\xef\xbf\xbd");
}

// The whole game end to end: the driving scene, the world sections, the truck, physics, the course,
// the rules and the store, with the autopilot at the wheel.
TEST(Executable, TheAutopilotWinsTheFirstLevelAndItsProgressIsStored) {
    const TempDir scratch;
    const auto& dir = scratch.path();
    // The cap of 200 s lies well above the 90 s checked below, so a slow drive is not cut off at
    // the limit itself.
    GameRun run = runGame("--headless --level 0 --autopilot --max-seconds 200 --data-dir " +
                          (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = readJson(dir / "r.json");
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_TRUE(report["win"]) << report.dump(2);
    EXPECT_GE(report["stars"].get<int>(), 1);
    EXPECT_LT(report["gameTime"].get<double>(), 90.0) << "within the level's time limit";
    EXPECT_EQ(report["errors"], 0);
    // The plus sign and the blanks are part of the stored key, which has to be spelled exactly so
    // to be found.
    EXPECT_EQ(report["store"]["is_level_ + 0_passed"], 1);
    // The stars of the win are stored as the level's experience, so the two entries must agree.
    EXPECT_EQ(report["store"]["experience_0"], report["stars"]);
    EXPECT_GT(report["store"]["money"].get<int>(), 50000) << "the first win pays the level's price";
}

// Every vehicle of the catalogue, on a test drive with the autopilot at the wheel, drives a minute
// along the asphalt loop without an error or a wreck.
class TestDrive : public testing::TestWithParam<std::string> {};

// Called while the suite is being instantiated. The names are returned as strings of their own, so
// they remain usable after the FreshRun is gone.
std::vector<std::string> vehicleNames() {
    FreshRun run;
    return Vehicles::instance().getVehicleNames();
}

TEST_P(TestDrive, EveryVehicleDrivesAMinuteOnTheRoad) {
    const TempDir scratch;
    const auto& dir = scratch.path();
    GameRun run =
        runGame("--headless --test-drive --vehicle \"" + GetParam() + "\" --autopilot --max-seconds 60 " +
                "--data-dir " + (dir / "data").string() + " --report " + (dir / "r.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = readJson(dir / "r.json");
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report["errors"], 0) << run.output;
    EXPECT_EQ(report["vehicle"], GetParam());
    EXPECT_FALSE(report["finished"]) << report["failureReason"];
    // A run that lasts the full 60 s was ended by its cap, whereas a wreck would have finished it
    // sooner.
    EXPECT_NEAR(report["gameTime"].get<double>(), 60.0, 0.1);
    EXPECT_GT(report["vehicleSpeed"].get<double>(), 15.0) << "mph: still driving on";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TestDrive, testing::ValuesIn(vehicleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts letters, digits and underscores in a test name,
                             // so a raw vehicle name with blanks cannot be used here.
                             return testName(info.param);
                         });

} // namespace
} // namespace hb::test
