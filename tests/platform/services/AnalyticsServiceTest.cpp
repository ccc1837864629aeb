/*
 * Records events through the shared AnalyticsService and checks both places they end up: the list
 * kept in memory and analytics.jsonl, which holds one JSON object per line. The folder decides
 * where the file goes: the one set on the service, else that of the preference store, else no file
 * at all. The service outlives each test, so its events and folder are reset before and after.
 * Tests call endFrame or sync before they read the file, so that the lines are written by then.
 */
#include "platform/services/AnalyticsService.hpp"

#include "app/AllocationCounter.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hb {
namespace {

// A last line without a line break is returned like the others, and a file that can't be opened
// gives an empty list.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override {
        Log::clearHistory();
        service.clearEvents();
        service.setDataDir(folder.path());
    }
    void TearDown() override {
        // Runs before the temporary folder is destroyed, so the service no longer points into it
        // when it goes.
        service.setDataDir({});
        service.clearEvents();
    }

    AnalyticsService& service = AnalyticsService::current();
    TempDir folder;
};

TEST_F(AnalyticsServiceTest, EachEventIsAppendedWithItsTimesAndKeptForTheRun) {
    World world;
    // Each event takes the world's game time at the moment it is recorded. A quarter second is
    // exact in binary, so the value read back from the file can be compared for equality.
    world.frame(0.25f);
    service.record("Install");
    world.frame(0.25f);
    service.record("Level Start Man TGX 3", {{"note", "a \"quoted\" text"}});
    service.endFrame();

    ASSERT_EQ(service.events().size(), 2u);
    EXPECT_EQ(service.events()[0].name, "Install");
    EXPECT_DOUBLE_EQ(service.events()[0].gameTime, 0.25);
    EXPECT_DOUBLE_EQ(service.events()[1].gameTime, 0.5);
    EXPECT_EQ(service.filePath(), folder.path() / "analytics.jsonl");

    const std::vector<std::string> lines = linesOf(folder.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    const nlohmann::json second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(first["name"], "Install");
    EXPECT_EQ(first["gameTime"], 0.25);
    const std::string time = first["time"];
    // The clock time itself can't be foreseen, so only its shape is checked: 24 characters, down
    // to milliseconds, ending in Z.
    EXPECT_EQ(time.size(), std::string("2026-12-23T08:41:38.123Z").size()) << time;
    EXPECT_EQ(time.back(), 'Z');
    // An event without parameters leaves the key out instead of writing an empty object.
    EXPECT_FALSE(first.contains("parameters"));
    EXPECT_EQ(second["name"], "Level Start Man TGX 3");
    EXPECT_EQ(second["parameters"]["note"], "a \"quoted\" text");
}

TEST_F(AnalyticsServiceTest, ALineCutShortByACrashIsEndedBeforeNewLines) {
    {
        // The inner block closes the stream, so the text is on disk before the service opens the
        // file.
        std::ofstream cut(folder.path() / "analytics.jsonl");
        cut << "{\"name\":\"contract_started\"}\n{\"name\":\"contr";
    }
    service.record("contract_done");
    service.sync();
    const std::vector<std::string> lines = linesOf(folder.path() / "analytics.jsonl");
    // One whole line, the cut one and the new one. Without a line break put in first, the new
    // event would be glued to the fragment, giving two lines of which the second could not be
    // parsed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"name\":\"contr");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "contract_done");
}

TEST_F(AnalyticsServiceTest, AFolderThatCannotBeWrittenIsReportedOnceAndEventsAreStillKept) {
    const std::filesystem::path missing = folder.path() / "no such folder";
    service.setDataDir(missing);
    service.record("kavel_ad_shown");
    service.record("kavel_ad_failed");
    // The failed write doesn't cost the events their place in memory.
    EXPECT_EQ(service.events().size(), 2u);
    EXPECT_EQ(Log::errorCount() > 0, true);
    std::size_t errors = 0;
    for (const LogEntry& entry : Log::history()) {
        errors += entry.level == LogLevel::Error ? 1 : 0;
    }
    // Two events were recorded but one error is logged, so a lasting failure doesn't fill the log.
    EXPECT_EQ(errors, 1u);
    EXPECT_NE(Log::history().at(0).text.find("no such folder"), std::string::npos);
}

TEST_F(AnalyticsServiceTest, WithoutAFolderTheFileGoesBesideTheStore) {
    service.setDataDir({});
    PreferenceStore::setCurrent(PreferenceStore::open(folder.path()));
    service.record("Button Next Level");
    service.sync();
    EXPECT_EQ(linesOf(folder.path() / "analytics.jsonl").size(), 1u);
    // The current store is shared by the whole process. Left set, it would give later tests a
    // folder they expect not to have.
    PreferenceStore::setCurrent(nullptr);
}

TEST_F(AnalyticsServiceTest, WithAStoreInMemoryAndNoFolderEventsStayInMemory) {
    service.setDataDir({});
    service.record("Install");
    EXPECT_EQ(service.events().size(), 1u);
    EXPECT_TRUE(service.filePath().empty());
    EXPECT_TRUE(Log::history().empty());
}

// Hours of play: the record drops its oldest events, and the entries it takes back serve new ones.
TEST_F(AnalyticsServiceTest, ALongRunKeepsItsNewestEventsInOrderEachWithItsOwnParameters) {
    service.setDataDir({});
    constexpr int recorded = 1500;
    for (int i = 0; i < recorded; ++i) {
        AnalyticsParameters parameters;
        // Only even events carry parameters, so an odd one that took over an old entry without
        // clearing it would show a stray value.
        if (i % 2 == 0) {
            parameters["i"] = std::to_string(i);
        }
        service.record("event " + std::to_string(i), std::move(parameters));
    }
    const std::vector<AnalyticsEvent>& events = service.events();
    ASSERT_GE(events.size(), 256u);
    ASSERT_LE(events.size(), 512u);
    // The number kept may lie anywhere from 256 to 512. If 400 were left, the first would have to
    // be event 1100 and the last event 1499.
    const int first = recorded - static_cast<int>(events.size());
    for (std::size_t k = 0; k < events.size(); ++k) {
        const int i = first + static_cast<int>(k);
        SCOPED_TRACE(i);
        EXPECT_EQ(events[k].name, "event " + std::to_string(i));
        const AnalyticsParameters expected =
            i % 2 == 0 ? AnalyticsParameters{{"i", std::to_string(i)}} : AnalyticsParameters{};
        EXPECT_EQ(events[k].parameters, expected);
    }
    // Checked only in builds that count allocations, as the difference would mean nothing
    // elsewhere.
    if (app::allocationsCounted()) {
        const std::uint64_t before = app::allocationCount();
        // At most 512 events are kept, so 1500 more make the service drop old ones within the
        // measured stretch, and that must not allocate either.
        for (int i = 0; i < recorded; ++i) {
            service.record("FPS StartingScene 40+");
        }
        EXPECT_EQ(app::allocationCount() - before, 0u) << "a kept event without parameters allocates nothing";
        EXPECT_EQ(service.events().back().name, "FPS StartingScene 40+");
    }
}

} // namespace
} // namespace hb
