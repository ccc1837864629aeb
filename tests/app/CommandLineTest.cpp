#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using app::parseCommandLine;

TEST(CommandLine, Flags) {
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

TEST(CommandLine, Errors) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown flag \"--fly\""},
        {{"--level"}, "--level needs a value"},
        {{"--level", "x"}, "bad value for --level: \"x\""},
        {{"--level", "-1"}, "bad value for --level: \"-1\""},
        {{"--max-seconds", "0"}, "bad value for --max-seconds: \"0\""},
        {{"--free", "--level", "1"}, "--level, --free and --test-drive exclude each other"},
        {{"--at", "3"}, "--at goes with --screenshot"},
        {{"--headless=1"}, "unknown flag \"--headless=1\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCommandLine(c.args).error, c.error);
    }
}

} // namespace
} // namespace hb::test
