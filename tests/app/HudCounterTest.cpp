// The HUD's counter box on the real levels: it counts what the level asks for and is not there on a
// level that asks for neither gates nor cargo.
#include "PlaySession.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(HudCounter, CountsTheGatesOrTheCargoAndIsHiddenOnALevelWithNeither) {
    struct Case {
        int level;
        const char* label; // null: the box is hidden
        const char* counter;
        const char* counterText;
    };
    const Case cases[] = {
        {0, nullptr, nullptr, nullptr},           // racing to a finish banner
        {2, "GATES", "CheckpointCounter", "0/5"}, // checkpoints
        {3, "LOGS", "CargoCounter", "15/15"},     // logs in the bed
        {7, "BARRELS", "CargoCounter", nullptr},  // barrels on a trailer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        PlaySession session;
        ASSERT_TRUE(session.launchLevel(c.level));
        session.seconds(1);
        const GameObject* box = GameObject::find("CheckpointPopup");
        if (c.label == nullptr) {
            EXPECT_EQ(box, nullptr) << "no box on a level without gates or cargo";
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(PlaySession::textShown("GatesLabel"), c.label);
        const std::string counter = PlaySession::textShown(c.counter);
        if (c.counterText != nullptr) {
            EXPECT_EQ(counter, c.counterText);
        } else {
            EXPECT_NE(counter.find('/'), std::string::npos) << counter;
            EXPECT_NE(counter, "0/0");
        }
    }
}

} // namespace
} // namespace hb::test
