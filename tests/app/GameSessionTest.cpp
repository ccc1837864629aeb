#include "app/GameSession.hpp"

#include "platform/store/internal/SqliteConnection.hpp"
#include "player/FreshRun.hpp"
#include "support/TempDir.hpp"
#include "ui/SaveWarning.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// A session of the first level that runs a frame or two and stays open.
struct ShortSession {
    explicit ShortSession(const std::filesystem::path& dataDir)
        : run(PreferenceStore::open(dataDir))
        , session(options(), dataDir, HB_SOURCE_DIR "/assets") {}

    static app::Options options() {
        app::Options options;
        options.headless = true;
        options.level = 0;
        options.maxSeconds = 0.04;
        return options;
    }

    FreshRun run;
    app::GameSession session;
};

// A crash in the middle of a session must keep what its frames wrote: the session's own loop makes
// each frame's writes durable, not only the store's close at exit.
TEST(GameSession, EveryFrameOfTheLoopCommitsTheStore) {
    TempDir data;
    ShortSession game(data.path());

    ASSERT_EQ(game.session.run(), 0);

    // The session and its store are still open: only a commit can have put the writes in the file.
    auto second = PreferenceStore::open(data.path());
    EXPECT_EQ(second->getInt("player_first_run"), 1);
    EXPECT_EQ(second->getString("ControlType"), "LRButtons");
}

TEST(GameSession, TheDrivingScreenSaysWhenProgressCannotBeSaved) {
    TempDir data;
    PreferenceStore::open(data.path()).reset();
    SqliteConnection((data.path() / PreferenceStore::fileName).string()).execute("PRAGMA user_version = 99");
    ShortSession game(data.path());

    ASSERT_EQ(game.session.run(), 0);

    const SaveWarning* warning = World::current().findObjectOfType<SaveWarning>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(warning->message);
    EXPECT_TRUE(warning->message->activeInHierarchy());
}

} // namespace
} // namespace hb::test
