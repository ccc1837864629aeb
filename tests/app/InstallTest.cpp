#include "app/ShellCommand.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

// The game as a player gets it: installed into a prefix of its own, started from a folder that has
// nothing of the game in it, with nothing but the desktop's own folders to go by.
TEST(Install, TheInstalledGameFindsItsDataAndWinsFromAnotherFolder) {
    const TempDir temp;
    const fs::path root = temp.path();
    const fs::path prefix = root / "prefix";
    const fs::path home = root / "home";
    fs::create_directories(home);

    const CommandRun install =
        runCommand(std::string(HB_CMAKE) + " --install " + HB_BUILD_DIR + " --prefix " + prefix.string());
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const std::string id = HB_APP_ID;
    for (const fs::path& file :
         {prefix / "bin/haulbound", prefix / "share/haulbound/assets/ProjectSettings.json",
          prefix / "share/applications" / (id + ".desktop"),
          prefix / "share/metainfo" / (id + ".metainfo.xml"),
          prefix / "share/icons/hicolor/16x16/apps" / (id + ".png"),
          prefix / "share/icons/hicolor/256x256/apps" / (id + ".png")}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }

    const CommandRun desktopEntry =
        runCommand("desktop-file-validate " + (prefix / "share/applications" / (id + ".desktop")).string());
    EXPECT_EQ(desktopEntry.exitCode, 0) << desktopEntry.output;
    const CommandRun metainfo = runCommand("appstreamcli validate --no-net " +
                                           (prefix / "share/metainfo" / (id + ".metainfo.xml")).string());
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;

    // No HAULBOUND_ASSETS and no --data-dir: the assets come from the program's folder, the data goes
    // to the user's folder.
    const fs::path report = root / "report.json";
    const CommandRun run =
        runCommand("cd / && env -u HAULBOUND_ASSETS HOME=" + home.string() + " XDG_DATA_HOME=" +
                   (home / ".local/share").string() + " " + (prefix / "bin/haulbound").string() +
                   " --headless --level 0 --autopilot --max-seconds 200 --report " + report.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(report);
    const nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(result.is_object()) << run.output;
    EXPECT_TRUE(result["win"]) << result.dump(2);
    EXPECT_EQ(result["errors"], 0) << run.output;
    EXPECT_EQ(result["analytics"].back(), "kavel_ad_shown") << "the advert settings were found";
    const fs::path dataDir = home / ".local/share/haulbound/haulbound";
    for (const char* file : {"prefs.sqlite", "haulbound.log", "analytics.jsonl"}) {
        EXPECT_TRUE(fs::is_regular_file(dataDir / file)) << dataDir / file;
    }
}

} // namespace
} // namespace hb::test
