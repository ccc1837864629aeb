#pragma once

namespace hb::bullet {

// From the first call on, the simulation library's blocks come from pools that recycle them by
// size instead of handing them back to malloc: the pairs, manifolds and arrays that come and go as
// bodies move past each other allocate nothing once the pools have grown to the busiest moment.
// The memory is kept until the process ends. Not in a sanitizer build (HB_SANITIZE), which should see
// every block.
void recycleAllocations();

} // namespace hb::bullet
