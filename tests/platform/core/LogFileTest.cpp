/*
 * Checks what the logger writes to disk: one timed line per message, repeats folded into a count,
 * and full files moved aside. Each test opens a log in a temporary folder, logs to it, closes it
 * with openFile("") and only then reads it back through linesOf, which strips the time so that
 * lines can be compared. The log is reached through static calls, so the fixture clears the
 * history before a test and closes the file after it.
 */
#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

// The file's lines without the time each starts with ("2026-01-31 18:04:05.123 ").
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The time takes 24 characters, with a '-' at index 4 and the '.' of the milliseconds at
        // index 19. The length test comes first and keeps both index reads in range.
        lines.push_back(line.size() > 24 && line[4] == '-' && line[19] == '.' ? line.substr(24)
                                                                              : "no time: " + line);
    }
    return lines;
}

class LogFileTest : public testing::Test {
protected:
    LogFileTest() { Log::clearHistory(); }
    ~LogFileTest() override { Log::openFile(""); }

    // Declared before file, whose initialiser reads folder.path(); members are built in this
    // order.
    TempDir folder;
    const fs::path file = folder.path() / "haulbound.log";
};

TEST_F(LogFileTest, EachMessageIsOneTimedLineAndRepeatsFoldIntoACount) {
    Log::openFile(file.string());
    const std::size_t errorsBefore = Log::errorCount();
    Log::info("<color=blue>level start</color>");
    for (int i = 0; i < 5; ++i) {
        Log::error("<color=red>no wheel touches the ground</color>");
    }
    Log::warning("the store cannot save\nprogress is kept in memory");
    Log::warning("the store cannot save\nprogress is kept in memory");
    Log::info("level won");
    Log::openFile("");
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{
                                 "level start",
                                 "error: no wheel touches the ground",
                                 "error: (repeated 4 times)",
                                 "warning: the store cannot save | progress is kept in memory",
                                 "warning: (repeated 1 time)",
                                 "level won",
                             }));
    EXPECT_EQ(Log::errorCount(), errorsBefore + 5) << "every error counts";
    // 1 info, 5 errors, 2 warnings and 1 info make 9: folding shortens only the file.
    EXPECT_EQ(Log::history().size(), 9u) << "the history has every message";
}

TEST_F(LogFileTest, ALineRepeatedWithoutEndStillShowsEveryThousandTimes) {
    Log::openFile(file.string());
    for (int i = 0; i < 2500; ++i) {
        Log::info("Setting last position");
    }
    Log::openFile("");
    // The first line and the repeats account for every message: 1 + 1000 + 1000 + 499 = 2500. The
    // last count is short of a thousand, so it must reach the file by the time it is closed.
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"Setting last position", "(repeated 1000 times)",
                                                       "(repeated 1000 times)", "(repeated 499 times)"}));
}

// Full files move aside as haulbound.log.1 and .2; older ones go, and no file grows past the limit.
TEST_F(LogFileTest, AFullFileIsRotated) {
    constexpr std::uintmax_t limit = 400;
    Log::openFile(file.string(), limit);
    for (int i = 0; i < 60; ++i) {
        Log::info("line " + std::to_string(i));
    }
    Log::openFile("");
    for (const fs::path& each : {file, fs::path(file.string() + ".1"), fs::path(file.string() + ".2")}) {
        ASSERT_TRUE(fs::exists(each)) << each;
        EXPECT_LE(fs::file_size(each), limit) << each;
    }
    EXPECT_FALSE(fs::exists(file.string() + ".3"));
    EXPECT_EQ(linesOf(file).back(), "line 59");
    const std::vector<std::string> older = linesOf(file.string() + ".1");
    const std::vector<std::string> newest = linesOf(file);
    EXPECT_EQ(std::stoi(older.back().substr(5)) + 1, std::stoi(newest.front().substr(5)))
        << "no line lost between";

    // A file left full by the last run is rotated before this run writes.
    { std::ofstream(file, std::ios::app) << std::string(limit, 'x') << '\n'; }
    Log::openFile(file.string(), limit);
    Log::info("a new run");
    Log::openFile("");
    EXPECT_EQ(linesOf(file), std::vector<std::string>{"a new run"});
}

} // namespace
} // namespace hb::test
