#pragma once

#include "platform/core/Math.hpp"

#include <span>
#include <vector>

namespace hb {

// The ground a world section covers, in world metres, and the heights it spans.
struct SectionExtent {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    float lowest = 0, highest = 0;
};

// A stretch of a section's side with no loaded section beyond it: the world ends there.
struct BorderSpan {
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    Vec3 outward{0.0f}; // level, away from the section
};

// The outer border of the loaded sections: every part of every side that no other section continues.
// Sections may touch or overlap; a side shared with a neighbour, or lying inside one, has no span.
std::vector<BorderSpan> borderSpans(std::span<const SectionExtent> sections);

} // namespace hb
