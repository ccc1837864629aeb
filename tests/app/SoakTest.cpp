// The short soak; bench_soak runs the long one.
#include "Soak.hpp"

#include <gtest/gtest.h>
#include <map>

namespace hb::test {
namespace {

// Each level is left each way in turn; bench_soak goes on for 200 steps.
#ifdef HB_SANITIZE
constexpr int soakSteps = 6; // the first two levels
#else
constexpr int soakSteps = 12; // the first four levels, the one with cargo among them
#endif

TEST(Soak, RestartsAndNextLevelsInOneSessionLeaveNothingBehind) {
    std::map<int, LevelResult> fresh;
    for (int level = 0; level <= (soakSteps - 1) / Soak::ways; ++level) {
        fresh[level] = freshResult(level);
        ASSERT_TRUE(fresh[level].win) << "the autopilot wins level " << level << " alone";
    }
    Soak soak;
    ASSERT_TRUE(soak.start(0));
    std::map<int, std::vector<Footprint>> footprints;
    for (int i = 0; i < soakSteps; ++i) {
        const Soak::Step step = soak.step();
        SCOPED_TRACE("step " + std::to_string(i) + ", level " + std::to_string(step.level));
        ASSERT_TRUE(step.left) << "a new level scene runs";
        if (step.result) {
            EXPECT_TRUE(sameOutcome(*step.result, fresh.at(step.level)))
                << step.result->timerTime << " s left after " << step.result->duration << " s, alone "
                << fresh.at(step.level).timerTime << " s after " << fresh.at(step.level).duration << " s";
        }
        std::vector<Footprint>& visits = footprints[step.level];
        visits.push_back(step.footprint);
        EXPECT_TRUE(step.footprint.sameCounts(visits.front()))
            << step.footprint.objects << " objects, " << step.footprint.behaviours << " behaviours, "
            << step.footprint.voices << " voices, " << step.footprint.scenes << " scenes; at the first visit "
            << visits.front().objects << ", " << visits.front().behaviours << ", " << visits.front().voices
            << ", " << visits.front().scenes;
#ifndef HB_SANITIZE
        // After the first play-through, which fills the caches, the heap only wavers (the cargo's
        // contacts, the allocator); bench_soak shows it flat over 200 steps.
        if (visits.size() >= 3) {
            EXPECT_LT(visits.back().heapKb - visits[visits.size() - 2].heapKb, 256);
        }
#endif
    }
}

} // namespace
} // namespace hb::test
