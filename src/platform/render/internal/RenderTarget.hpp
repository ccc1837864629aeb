#pragma once

#include <glm/glm.hpp>

namespace hb {

// A framebuffer of its own with colour and depth, optionally multisampled. Needs a current GL context.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    unsigned int framebuffer() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

private:
    unsigned int framebuffer_ = 0;
    unsigned int colour_ = 0;
    unsigned int depth_ = 0;
    glm::ivec2 size_;
    int samples_;
};

} // namespace hb
