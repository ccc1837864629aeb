/*
 * Checks the log's text handling and its in-memory history. Colour tags are either stripped or
 * turned into terminal escape codes, and the history stores the stripped text with its level.
 * History and error count outlive a single test, so the tests clear the first and compare the
 * second with a value read beforehand.
 */
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(LogText, ColourTags) {
    struct Case {
        const char* in;
        const char* plain;
        const char* ansi;
    };
    // Orange needs the 256-colour form 38;5;208 because the basic terminal colours have none. A
    // lone '<' stays as text, and a tag that is not closed gets no reset code.
    const Case cases[] = {
        {"<color=red>wrecked</color> truck", "wrecked truck", "\x1b[31mwrecked\x1b[0m truck"},
        {"<color=orange>a</color><color=blue>b</color>", "ab", "\x1b[38;5;208ma\x1b[0m\x1b[34mb\x1b[0m"},
        {"<color=yellow>y</color> <color=purple>p</color>", "y p", "\x1b[33my\x1b[0m \x1b[35mp\x1b[0m"},
        {"no tags < here", "no tags < here", "no tags < here"},
        {"<color=red>unclosed", "unclosed", "\x1b[31munclosed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Log::stripTags(c.in), c.plain);
        EXPECT_EQ(Log::toAnsi(c.in), c.ansi);
    }
}

TEST(LogText, TheHistoryHasPlainTextAndCountsErrors) {
    Log::clearHistory();
    std::size_t errorsBefore = Log::errorCount();
    Log::info("<color=blue>level start</color>");
    Log::error("<color=red>awake game failed </color>x");
    EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
    ASSERT_EQ(Log::history().size(), 2u);
    EXPECT_EQ(Log::history()[0].text, "level start");
    EXPECT_EQ(Log::history()[1].level, LogLevel::Error);
    EXPECT_EQ(Log::history()[1].text, "awake game failed x");
}

// A session of hours logs without end; the history keeps the latest lines only.
TEST(LogText, TheHistoryKeepsTheLatestLinesOfALongSession) {
    Log::clearHistory();
    for (int i = 0; i < 10000; ++i) {
        Log::info("<color=orange> Setting last position </color> " + std::to_string(i));
    }
    const auto& lines = Log::history();
    EXPECT_LE(lines.size(), 2000u);
    // An ASSERT, because size() - 1000 below would wrap around on a shorter history. The exact
    // length between 1000 and 2000 is left open.
    ASSERT_GE(lines.size(), 1000u);
    EXPECT_EQ(lines.back().text, " Setting last position  9999");
    // The last entry, at size - 1, is message 9999, so the one at size - 1000 is message 9000: the
    // latest thousand are there without a gap.
    EXPECT_EQ(lines[lines.size() - 1000].text, " Setting last position  9000");
}

} // namespace
} // namespace hb::test
