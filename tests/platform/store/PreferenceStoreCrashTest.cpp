#include "platform/store/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hb {
namespace {

// Frame n writes "frame" = n and sets k1..k6 to n, or deletes them all when n is a multiple of 5,
// so the whole store after frame n is known from n alone.
const char* const frameKeys[] = {"k1", "k2", "k3", "k4", "k5", "k6"};

bool deletesInFrame(std::int32_t n) {
    return n % 5 == 0;
}

void writeFrame(PreferenceStore& store, std::int32_t n) {
    store.setInt("frame", n);
    for (int i = 0; i < 4; ++i) {
        deletesInFrame(n) ? store.deleteKey(frameKeys[i]) : store.setInt(frameKeys[i], n);
    }
    deletesInFrame(n) ? store.deleteKey("k5") : store.setString("k5", std::to_string(n));
    deletesInFrame(n) ? store.deleteKey("k6") : store.setFloat("k6", static_cast<float>(n));
}

void expectWholeFrame(const PreferenceStore& store, std::int32_t n) {
    EXPECT_EQ(store.getInt("frame"), n);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(store.hasKey(frameKeys[i]), !deletesInFrame(n)) << frameKeys[i];
        EXPECT_EQ(store.getInt(frameKeys[i], -1), deletesInFrame(n) ? -1 : n) << frameKeys[i];
    }
    EXPECT_EQ(store.getString("k5", "-"), deletesInFrame(n) ? "-" : std::to_string(n));
    EXPECT_EQ(store.getFloat("k6", -1.f), deletesInFrame(n) ? -1.f : static_cast<float>(n));
    // Frame 0 is the empty store before the first commit.
    EXPECT_EQ(store.entries().size(), n == 0 ? 0u : deletesInFrame(n) ? 1u : 7u);
}

// Runs in the child: commits frame after frame and reports each committed frame number on the pipe,
// until it is killed (or, should the parent have gone, after a few seconds).
[[noreturn]] void writeFramesUntilKilled(const std::filesystem::path& dataDir, int reportFd) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto store = PreferenceStore::open(dataDir);
    for (std::int32_t n = store->getInt("frame") + 1; std::chrono::steady_clock::now() < deadline; ++n) {
        writeFrame(*store, n);
        store->commitFrame();
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            break;
        }
    }
    _exit(0);
}

// The last frame number the child reported as committed, or `none` if it reported nothing.
std::int32_t lastReported(int reportFd, std::int32_t none) {
    std::int32_t last = none;
    std::int32_t n = 0;
    while (read(reportFd, &n, sizeof n) == sizeof n) {
        last = n;
    }
    return last;
}

TEST(PreferenceStoreCrash, KilledWriterLeavesTheStateAfterAWholeFrame) {
    TempDir dir;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killDelayUs(0, 25000);
    std::int32_t committed = 0;

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            writeFramesUntilKilled(dir.path(), report[1]);
        }
        close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::int32_t reported = lastReported(report[0], committed);
        close(report[0]);

        auto store = PreferenceStore::open(dir.path());
        std::int32_t frame = store->getInt("frame");
        // Every frame whose commit returned is there; the one being committed may be there too.
        EXPECT_TRUE(frame == reported || frame == reported + 1) << frame << " after " << reported;
        expectWholeFrame(*store, frame);
        committed = frame;
    }
    EXPECT_GT(committed, 0) << "the writer never committed a frame before being killed";
}

} // namespace
} // namespace hb
