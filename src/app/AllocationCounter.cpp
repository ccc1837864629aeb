/*
 * Keeps one count for the whole process, raised by the allocation functions defined here before
 * they pass each request on. Two readings subtracted give the requests made in between, by any
 * thread. With HB_SANITIZE those functions are left out and the count stays at zero.
 */
#include "app/AllocationCounter.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The sanitizers own malloc.
#ifdef HB_SANITIZE
#define HB_COUNT_ALLOCATIONS 0
#else
#define HB_COUNT_ALLOCATIONS 1
#endif

namespace {
// Initialised at compile time, so it is ready for a malloc that comes before the static
// constructors run. Relaxed order is enough, as the number guards no other data.
std::atomic<std::uint64_t> allocations{0};
}

bool hb::app::allocationsCounted() {
    return HB_COUNT_ALLOCATIONS != 0;
}

std::uint64_t hb::app::allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

#if HB_COUNT_ALLOCATIONS
// The program's own definitions of the C allocators take the place of the C library's for every
// library of the process; each counts and hands the call to the C library's allocator.
extern "C" {
// The C library's own entry points: calling plain malloc from the replacement would recurse
// without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

// Counts one request even when the block grows in place.
void* realloc(void* pointer, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

// Not counted, so the total tells requests made and not blocks still alive.
void free(void* pointer) noexcept {
    __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}

// Counted once, inside memalign.
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // With 8-byte pointers, 24 passes the first test, but 24 & 23 is 16, so it is refused. Errors
    // are returned, and *out is written only on success.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* pointer = memalign(alignment, size);
    if (pointer == nullptr) {
        return ENOMEM;
    }
    *out = pointer;
    return 0;
}
}
#endif
