#pragma once

#include <cstddef>

namespace hb::bench {

// Heap allocations made since start, counted by the replaced global operator new of the
// benchmark program that includes AllocationCounter.cpp.
std::size_t allocationCount();

} // namespace hb::bench
