#include "platform/physics/internal/RecyclingAllocator.hpp"

#include "platform/core/RecyclingHeap.hpp"

#include <LinearMath/btAlignedAllocator.h>

namespace hb::bullet {

namespace {
// Never destroyed: the library may free blocks until the process ends.
RecyclingHeap& heap() {
    static RecyclingHeap* const kept = new RecyclingHeap;
    return *kept;
}
} // namespace

void recycleAllocations() {
    if constexpr (RecyclingHeap::enabled()) {
        static const bool installed = [] {
            btAlignedAllocSetCustom([](std::size_t size) { return heap().allocate(size); },
                                    [](void* block) { heap().release(block); });
            return true;
        }();
        (void)installed;
    }
}

void keepSpareBlocks(std::span<const int> partCounts) {
    if constexpr (RecyclingHeap::enabled()) {
        for (std::size_t size = 16; size <= 512; size += 16) {
            heap().keepSpare(size, size <= 256 ? 64 : 16);
        }
        for (int parts : partCounts) {
            // The library asks for room to align the block and to note where it starts.
            const std::size_t asked =
                static_cast<std::size_t>(parts) * sizeof(void*) + 16 + sizeof(void*) - 1;
            heap().keepSpare(asked, 64);
        }
    }
}

} // namespace hb::bullet
