/*
 * Puts a 16-byte header before each block and keeps released blocks of up to 1 MiB in one free
 * list per size class. A request is mapped to its class, takes the head of that class's list if
 * there is one, and otherwise mallocs the class's full size. Release finds the class again in the
 * header, so callers pass no size. One mutex guards the lists and their counts.
 */
#include "platform/core/RecyclingHeap.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace hb {
namespace {

constexpr std::size_t granule = 16;       // small classes are this far apart; the header keeps alignment
constexpr std::size_t smallest = 4096;    // the largest of the small classes
constexpr std::size_t largest = 1u << 20; // larger blocks go to malloc and back
constexpr std::size_t smallClasses = smallest / granule;
constexpr std::size_t largeClasses = 8;                             // 8 KiB, 16 KiB, ... 1 MiB
constexpr std::size_t classCount = 1 + smallClasses + largeClasses; // class 0: straight from malloc
static_assert(smallest << largeClasses == largest, "the large classes double up to the largest block");
constexpr std::uint32_t ours = 0x6862'6c6b; // marks a block of this heap

// Lies right before the address the caller gets. It is written once, at the malloc, and stays
// valid while the block is free or used again.
struct Header {
    std::uint32_t mark;
    std::uint32_t sizeClass;
    std::uint64_t bytes; // what the block holds
};
static_assert(sizeof(Header) == granule);

// Laid over the start of a free block's own payload, so the lists need no memory of their own;
// even the smallest payload, 16 bytes, has room for the link.
struct FreeBlock {
    FreeBlock* next;
};

// Sizes 0 to 16 give class 1, 17 gives 2, 4096 gives 256, 4097 gives 257 and 1 MiB gives 264;
// anything above gives 0.
std::size_t classOf(std::size_t size) {
    if (size <= smallest) {
        return std::max<std::size_t>(1, (size + granule - 1) / granule);
    }
    std::size_t bytes = smallest * 2;
    for (std::size_t c = smallClasses + 1; c < classCount; ++c, bytes *= 2) {
        if (size <= bytes) {
            return c;
        }
    }
    return 0;
}

// The way back from classOf: class 2 holds 32 bytes, class 257 holds 4096 << 1 = 8192. Class 0 has
// no fixed size, so the request stands.
std::size_t bytesOf(std::size_t sizeClass, std::size_t size) {
    if (sizeClass == 0) {
        return size;
    }
    if (sizeClass <= smallClasses) {
        return sizeClass * granule;
    }
    return smallest << (sizeClass - smallClasses);
}

Header* headerOf(const void* block) {
    return const_cast<Header*>(static_cast<const Header*>(block) - 1);
}

} // namespace

struct RecyclingHeap::Pools {
    std::mutex lock;
    std::array<FreeBlock*, classCount> free{};
    std::array<std::size_t, classCount> freeCount{};
};

RecyclingHeap::RecyclingHeap()
    : pools_(std::make_unique<Pools>()) {}

RecyclingHeap::~RecyclingHeap() {
    for (FreeBlock* block : pools_->free) {
        while (block != nullptr) {
            // Read before the free, because the link lies inside the block.
            FreeBlock* next = block->next;
            std::free(headerOf(block));
            block = next;
        }
    }
}

void* RecyclingHeap::allocate(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    Pools& p = *pools_;
    if (sizeClass != 0) {
        std::lock_guard guard(p.lock);
        if (FreeBlock* block = p.free[sizeClass]) {
            p.free[sizeClass] = block->next;
            --p.freeCount[sizeClass];
            return block;
        }
    }
    // The lock is released by now, so malloc holds up no other thread. The full class size is
    // taken: a request for 20 bytes gets 32, and the block can later serve any request from 17 to
    // 32.
    const std::size_t bytes = bytesOf(sizeClass, size);
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (header == nullptr) {
        return nullptr;
    }
    *header = {ours, static_cast<std::uint32_t>(sizeClass), bytes};
    return header + 1;
}

void RecyclingHeap::release(void* block) {
    if (block == nullptr) {
        return;
    }
    Header* header = headerOf(block);
    if (header->mark != ours) {
        std::free(block); // allocated before the heap took over
        return;
    }
    if (header->sizeClass == 0) {
        std::free(header);
        return;
    }
    Pools& p = *pools_;
    std::lock_guard guard(p.lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = p.free[header->sizeClass];
    p.free[header->sizeClass] = freed;
    ++p.freeCount[header->sizeClass];
}

void RecyclingHeap::keepSpare(std::size_t size, std::size_t count) {
    const std::size_t c = classOf(size);
    if (c == 0) {
        return; // not pooled
    }
    const std::size_t bytes = bytesOf(c, size);
    Pools& p = *pools_;
    std::lock_guard guard(p.lock);
    // With a count of 8, four free blocks are left as they are, while three are topped up to
    // eight.
    if (2 * p.freeCount[c] >= count) {
        return;
    }
    while (p.freeCount[c] < count) {
        auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
        if (header == nullptr) {
            return;
        }
        *header = {ours, static_cast<std::uint32_t>(c), bytes};
        auto* block = reinterpret_cast<FreeBlock*>(header + 1);
        block->next = p.free[c];
        p.free[c] = block;
        ++p.freeCount[c];
    }
}

void* RecyclingHeap::reallocate(void* block, std::size_t size) {
    if (block == nullptr) {
        return allocate(size);
    }
    const std::size_t held = usableSize(block);
    // Room alone is not enough: shrinking from 4096 to 100 bytes moves to class 7, so the large
    // block returns to its pool. A size of 0 counts as class 1 and does not free the block.
    if (size <= held && classOf(size) == headerOf(block)->sizeClass) {
        return block;
    }
    void* moved = allocate(size);
    // If the allocation fails, the old block stays valid and still belongs to the caller.
    if (moved != nullptr) {
        std::memcpy(moved, block, std::min(held, size));
        release(block);
    }
    return moved;
}

std::size_t RecyclingHeap::usableSize(const void* block) {
    return block == nullptr ? 0 : static_cast<std::size_t>(headerOf(block)->bytes);
}

std::size_t RecyclingHeap::roundUp(std::size_t size) {
    return bytesOf(classOf(size), size);
}

} // namespace hb
