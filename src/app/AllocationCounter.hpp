#pragma once

#include <cstdint>

namespace hb::app {

// Heap allocations since the program started, seen at malloc: operator new, the C library's
// allocators and everything the libraries underneath allocate. A program counts once it links this
// file's object (anything that calls allocationCount does).
//
//   const auto before = allocationCount();
//   world.frame(dt);
//   const auto made = allocationCount() - before;
//
// In a sanitizer build (HB_SANITIZE), which owns malloc, nothing is counted and allocationsCounted() is
// false.
bool allocationsCounted();
std::uint64_t allocationCount();

} // namespace hb::app
