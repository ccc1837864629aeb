#include "platform/physics/internal/RecyclingAllocator.hpp"

#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace hb::bullet {
namespace {

constexpr std::size_t granule = 16;   // size classes are this far apart; the header keeps alignment
constexpr std::size_t largest = 4096; // larger blocks go to malloc and back
constexpr std::size_t classCount = largest / granule + 1;
constexpr std::uint64_t ours = 0x6862'6c6f'636b'7331; // marks a block of these pools

struct Header {
    std::uint64_t mark;
    std::uint64_t sizeClass; // 0: a large block
};
static_assert(sizeof(Header) == granule);

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex lock;
    std::array<FreeBlock*, classCount> free{};
};

Pools& pools() {
    static Pools p;
    return p;
}

void* allocate(std::size_t size) {
    const std::size_t sizeClass =
        size <= largest ? std::max<std::size_t>(1, (size + granule - 1) / granule) : 0;
    Pools& p = pools();
    if (sizeClass != 0) {
        std::lock_guard guard(p.lock);
        if (FreeBlock* block = p.free[sizeClass]) {
            p.free[sizeClass] = block->next;
            return block;
        }
    }
    const std::size_t bytes = sizeClass != 0 ? sizeClass * granule : size;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (header == nullptr) {
        return nullptr;
    }
    *header = {ours, sizeClass};
    return header + 1;
}

void release(void* block) {
    if (block == nullptr) {
        return;
    }
    Header* header = static_cast<Header*>(block) - 1;
    if (header->mark != ours) {
        std::free(block); // allocated before the pools took over
        return;
    }
    if (header->sizeClass == 0) {
        std::free(header);
        return;
    }
    Pools& p = pools();
    std::lock_guard guard(p.lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = p.free[header->sizeClass];
    p.free[header->sizeClass] = freed;
}

} // namespace

void recycleAllocations() {
#ifdef HB_SANITIZE
    constexpr bool sanitized = true;
#else
    constexpr bool sanitized = false;
#endif
    if constexpr (!sanitized) {
        static const bool installed = [] {
            btAlignedAllocSetCustom(allocate, release);
            return true;
        }();
        (void)installed;
    }
}

} // namespace hb::bullet
