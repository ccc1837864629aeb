#pragma once

#include <cstdint>

namespace hb {

// Counts every draw command sent to the GPU while it lives, by whatever part of the game draws (the
// 3D picture, the UI, the overlays), and the triangles they draw. For benchmarks: it reaches below
// the renderer's own statistics. One at a time; needs a current GL context.
class GlDrawCounter {
public:
    GlDrawCounter();
    ~GlDrawCounter();
    GlDrawCounter(const GlDrawCounter&) = delete;
    GlDrawCounter& operator=(const GlDrawCounter&) = delete;

    std::int64_t drawCalls() const;
    std::int64_t triangles() const;
    void reset();
};

} // namespace hb
