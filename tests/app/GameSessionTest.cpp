#include "app/GameSession.hpp"

#include "platform/store/TempDir.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// A crash in the middle of a session must keep what its frames wrote: the session's own loop makes
// each frame's writes durable, not only the store's close at exit.
TEST(GameSession, EveryFrameOfTheLoopCommitsTheStore) {
    TempDir data;
    FreshRun run(PreferenceStore::open(data.path()));
    app::Options options;
    options.headless = true;
    options.level = 0;
    options.maxSeconds = 0.01; // one frame
    app::GameSession session(options, data.path(), HB_SOURCE_DIR "/assets");

    ASSERT_EQ(session.run(), 0);

    // The session and its store are still open: only a commit can have put the writes in the file.
    auto second = PreferenceStore::open(data.path());
    EXPECT_EQ(second->getInt("player_first_run"), 1);
    EXPECT_EQ(second->getString("ControlType"), "LRButtons");
}

} // namespace
} // namespace hb::test
