#pragma once

#include <cstddef>
#include <memory>

namespace hb {

// Blocks recycled by size instead of handed back to malloc, for libraries that take an allocator of
// their own (the simulation, the store's database), each with a heap of its own: what comes and goes
// frame after frame allocates nothing once the pools have grown to the busiest moment. Sizes up to
// 4 KiB go in classes 16 bytes apart, larger ones up to 1 MiB in powers of two; anything larger goes
// to malloc and back. The memory is kept while the heap lives (for the libraries: until the process
// ends). Blocks are 16-byte aligned; every call is thread-safe.
class RecyclingHeap {
public:
    // False in a sanitizer build (HB_SANITIZE), which should see every block: nothing installs it.
    static constexpr bool enabled() {
#ifdef HB_SANITIZE
        return false;
#else
        return true;
#endif
    }

    RecyclingHeap();
    ~RecyclingHeap();
    RecyclingHeap(const RecyclingHeap&) = delete;
    RecyclingHeap& operator=(const RecyclingHeap&) = delete;

    void* allocate(std::size_t size);
    // A block of this heap, or null.
    void release(void* block);
    // Keeps the block where its size class holds the new size.
    void* reallocate(void* block, std::size_t size);
    // Tops up the pool of blocks of this size to `count` free blocks once fewer than half that many are
    // left, so that the next blocks of a size the library has not needed that many of yet come without
    // a malloc, and so that a few blocks taken and given back do not call for more.
    void keepSpare(std::size_t size, std::size_t count);
    // What a block of a heap holds: at least the size asked for.
    static std::size_t usableSize(const void* block);
    // What a request of this size gets.
    static std::size_t roundUp(std::size_t size);

private:
    struct Pools;
    std::unique_ptr<Pools> pools_;
};

} // namespace hb
