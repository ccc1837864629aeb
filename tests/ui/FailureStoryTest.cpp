/*
 * Checks with a table that FailureStory::tell turns a reason for losing, together with a flag for
 * being in water, into the matching sentence, and gives an empty one for a reason it does not
 * know.
 */
#include "ui/FailureStory.hpp"

#include "gameflow/AbstractType.hpp"
#include "gameflow/CheckpointCourse.hpp"
#include "gameflow/ContractType.hpp"
#include "gameflow/GameScript.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(FailureStory, TellsWhatHappenedForEachWayALevelIsLost) {
    struct Case {
        std::string reason;
        bool inWater;
        std::string story;
    };
    // The first two rows share a reason, so inWater has to be what tells them apart.
    const Case cases[] = {
        {GameScript::wreckReason, true, "You drove into the river"}, // the water's reason is a crash too
        {GameScript::wreckReason, false, "The truck is wrecked"},
        {AbstractType::trailerBrokenReason, false, "The trailer broke off"},
        {CheckpointCourse::timePassedReason, false, "Time is up"},
        {ContractType::allItemsLostReason, false, "All the cargo fell off"},
        {"Something else", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureStory::tell(c.reason, c.inWater), c.story) << c.reason;
    }
}

} // namespace
} // namespace hb::test
