#pragma once

#include <span>

namespace hb::bullet {

// From the first call on, the simulation library's blocks come from the recycling heap
// (core/RecyclingHeap.hpp): the pairs, manifolds and arrays that come and go as bodies move past each
// other allocate nothing once the pools have grown to the busiest moment.
void recycleAllocations();
// Spare blocks for what the library makes as bodies meet for the first time: small ones for a pair's
// manifold lists, and for each body of several parts the list of its parts' pair algorithms. Called
// once a scene's bodies are in, before play.
void keepSpareBlocks(std::span<const int> partCounts);

} // namespace hb::bullet
