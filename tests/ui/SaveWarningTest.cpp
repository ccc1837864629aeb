/*
 * Takes the save warning through a failure and its recovery: a plain file stands where the store
 * needs a folder, so the message appears, and once the file is gone and a commit has run, the next
 * frame hides it again.
 */
#include "ui/SaveWarning.hpp"

#include "player/FreshRun.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(SaveWarning, ShowsWhileProgressCannotBeSavedAndGoesOnceItCan) {
    TempDir dir;
    const std::filesystem::path inTheWay = dir.path() / "file";
    std::ofstream(inTheWay) << "x";
    FreshRun run(PreferenceStore::open(inTheWay / "data"));
    // No wait between retries, so the single commitFrame() below can try again at once.
    run.store().setRetryInterval(std::chrono::milliseconds(0));
    GameObject& message = GameObject::create("Message");
    message.setActive(false);
    GameObject::create("SaveWarning").addComponent<SaveWarning>().message = &message;

    run.world.frame(0.025f);
    EXPECT_TRUE(message.activeSelf()) << "the data folder cannot be made";

    run.store().setInt("money", 51500); // a win
    std::filesystem::remove(inTheWay);
    run.store().commitFrame();
    run.world.frame(0.025f);
    EXPECT_FALSE(message.activeSelf());
}

} // namespace
} // namespace hb::test
