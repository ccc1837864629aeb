/*
 * Checks a heap that keeps released blocks and hands them out again to requests of the same size
 * class. The tests cover reuse, alignment, sizes beyond the largest class, reallocation, rounding
 * and the stock of spare blocks. Reuse is shown by comparing addresses, and the stock by counting
 * the mallocs a call makes.
 */
#include "platform/core/RecyclingHeap.hpp"

#include "app/AllocationCounter.hpp"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace hb {
namespace {

TEST(RecyclingHeap, AGivenBackBlockServesTheNextRequestOfItsSize) {
    struct Case {
        const char* name;
        std::size_t first, second; // in one size class
    };
    // Both sizes of a pair round up to the same class: 100 and 110 to 112, 5000 and 8000 to 8192.
    const Case cases[] = {{"small", 100, 110},
                          {"one granule", 1, 16},
                          {"large", 5000, 8000},
                          {"largest class", 600000, 1u << 20}};
    RecyclingHeap heap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* a = heap.allocate(c.first);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
        EXPECT_GE(RecyclingHeap::usableSize(a), c.second);
        heap.release(a);
        void* b = heap.allocate(c.second);
        EXPECT_EQ(b, a);
        // b is still in use here, so the heap has to find another block.
        void* other = heap.allocate(c.second);
        EXPECT_NE(other, b) << "a block in use is never handed out twice";
        heap.release(other);
        heap.release(b);
    }
}

TEST(RecyclingHeap, BlocksBeyondTheClassesComeAndGoWholeSized) {
    RecyclingHeap heap;
    const std::size_t huge = (1u << 20) + 1;
    void* block = heap.allocate(huge);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(RecyclingHeap::usableSize(block), huge);
    std::memset(block, 0x5a, huge);
    heap.release(block);
}

TEST(RecyclingHeap, ReallocatingKeepsTheContents) {
    RecyclingHeap heap;
    auto* text = static_cast<char*>(heap.allocate(20));
    std::memcpy(text, "nineteen characters", 20);
    // 20 rounds up to 32 bytes, which also holds 30, so the block need not move.
    EXPECT_EQ(heap.reallocate(text, 30), text) << "the same class holds it";
    auto* grown = static_cast<char*>(heap.reallocate(text, 5000));
    ASSERT_NE(grown, nullptr);
    EXPECT_STREQ(grown, "nineteen characters");
    auto* shrunk = static_cast<char*>(heap.reallocate(grown, 8));
    // Only eight bytes are sure to survive the shrink and the terminator is not among them, hence
    // memcmp and not a string comparison.
    EXPECT_EQ(std::memcmp(shrunk, "nineteen", 8), 0);
    heap.release(shrunk);
    void* fresh = heap.reallocate(nullptr, 10);
    EXPECT_NE(fresh, nullptr) << "from nothing: a new block";
    heap.release(fresh);
}

// Mallocs made by the call, where the build counts them (not under the sanitizers).
template <class Call>
std::uint64_t mallocsOf(Call call) {
    const std::uint64_t before = app::allocationCount();
    call();
    return app::allocationCount() - before;
}

TEST(RecyclingHeap, SpareBlocksAreToppedUpOnceHalfOfThemAreGone) {
    if (!app::allocationsCounted()) {
        GTEST_SKIP() << "the sanitizers own malloc";
    }
    RecyclingHeap heap;
    std::vector<void*> taken;
    // Reserved up front so that push_back makes no malloc of its own inside the counted calls; at
    // most 14 blocks are held at once.
    taken.reserve(16);
    const auto take = [&](int n) {
        for (int i = 0; i < n; ++i) {
            taken.push_back(heap.allocate(64));
        }
    };
    const auto giveBack = [&](int n) {
        for (int i = 0; i < n; ++i) {
            heap.release(taken.back());
            taken.pop_back();
        }
    };
    EXPECT_EQ(mallocsOf([&] { heap.keepSpare(64, 8); }), 8u);
    EXPECT_EQ(mallocsOf([&] { take(8); }), 0u);
    giveBack(3);
    // Three spares are below half of eight, so five mallocs bring them back to eight.
    EXPECT_EQ(mallocsOf([&] { heap.keepSpare(64, 8); }), 5u) << "three left of eight: refilled";
    EXPECT_EQ(mallocsOf([&] { take(3); }), 0u);
    // Taking three leaves five, which is at least half, so nothing is added.
    EXPECT_EQ(mallocsOf([&] { heap.keepSpare(64, 8); }), 0u) << "five left of eight: enough";
    EXPECT_EQ(mallocsOf([&] { take(5); }), 0u);
    // The five spares are used up by now, so one more block costs a malloc.
    EXPECT_EQ(mallocsOf([&] { take(1); }), 1u);
    giveBack(static_cast<int>(taken.size()));
}

TEST(RecyclingHeap, RequestsRoundUpToTheirClass) {
    EXPECT_EQ(RecyclingHeap::roundUp(64), 64u);
    // Small classes lie 16 bytes apart here, so 65 becomes 80, while 4097 goes up to the next
    // power of two. Past 1 MiB a size stays as it is.
    EXPECT_EQ(RecyclingHeap::roundUp(65), 80u);
    EXPECT_EQ(RecyclingHeap::roundUp(4096), 4096u);
    EXPECT_EQ(RecyclingHeap::roundUp(4097), 8192u);
    EXPECT_EQ(RecyclingHeap::roundUp((1u << 20) + 1), (1u << 20) + 1);
}

} // namespace
} // namespace hb
