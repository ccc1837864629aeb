/*
 * Hands argument lists straight to the parser, without starting the game, and checks what comes
 * back. The result carries both the options and an error text, and an empty error means the line
 * was accepted. Accepted lines are therefore checked for the error first and then for their
 * options, while rejected lines are compared with the exact message a player would read.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using app::parseCommandLine;

TEST(CommandLine, Flags) {
    // Mixes the two ways of giving a value, "--max-seconds=90" in one argument and "--seed 7" in
    // two.
    auto r = parseCommandLine({"--level", "3", "--headless", "--autopilot", "--max-seconds=90", "--seed", "7",
                               "--report", "r.json", "--screenshot", "a.png", "--at", "2.5", "--vehicle",
                               "Mack DM600", "--data-dir", "d"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.level, 3);
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autopilot);
    EXPECT_EQ(r.options.maxSeconds, 90.0);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.screenshotAt, 2.5);
    EXPECT_EQ(r.options.vehicle, "Mack DM600");
    EXPECT_EQ(r.options.dataDir, "d");
}

// The window flags say only what they name; the rest stays as the last run left it.
TEST(CommandLine, WindowFlags) {
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> fullscreen;
        int width;
        int height;
    };
    // A size alone implies a window, so fullscreen becomes false, not unset. An explicit
    // --fullscreen wins even when it comes after the size, as in the last row.
    const std::vector<Case> cases = {
        {{}, std::nullopt, 0, 0},
        {{"--fullscreen"}, true, 0, 0},
        {{"--windowed"}, false, 0, 0},
        {{"--size", "1024x768"}, false, 1024, 768},
        {{"--size=720x1280", "--fullscreen"}, true, 720, 1280},
    };
    for (const Case& c : cases) {
        const auto r = parseCommandLine(c.args);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.options.fullscreen, c.fullscreen);
        // A missing size is read as 0, so rows without --size expect 0 by 0.
        EXPECT_EQ(r.options.windowSize ? r.options.windowSize->width : 0, c.width);
        EXPECT_EQ(r.options.windowSize ? r.options.windowSize->height : 0, c.height);
    }
    EXPECT_TRUE(parseCommandLine({"--gles"}).options.gles);
}

TEST(CommandLine, Errors) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A switch that takes no value is not recognised with one attached: "--headless=1" is reported
    // whole as an unknown flag. Sizes must be two positive numbers and nothing more, so
    // "1280x720x3" fails on its tail.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown flag \"--fly\""},
        {{"--level"}, "--level needs a value"},
        {{"--level", "x"}, "bad value for --level: \"x\""},
        {{"--level", "-1"}, "bad value for --level: \"-1\""},
        {{"--max-seconds", "0"}, "bad value for --max-seconds: \"0\""},
        {{"--free", "--level", "1"}, "--level, --free and --test-drive exclude each other"},
        {{"--at", "3"}, "--at goes with --screenshot"},
        {{"--headless=1"}, "unknown flag \"--headless=1\""},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed exclude each other"},
        {{"--size", "1280"}, "bad value for --size: \"1280\""},
        {{"--size", "0x720"}, "bad value for --size: \"0x720\""},
        {{"--size", "1280x-720"}, "bad value for --size: \"1280x-720\""},
        {{"--size", "99999x720"}, "bad value for --size: \"99999x720\""},
        {{"--size", "1280x720x3"}, "bad value for --size: \"1280x720x3\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCommandLine(c.args).error, c.error);
    }
}

} // namespace
} // namespace hb::test
