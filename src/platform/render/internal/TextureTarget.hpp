#pragma once

#include <glm/glm.hpp>

namespace hb {

// A framebuffer whose colour lands in a texture that a later pass samples, with a depth buffer of its
// own. Needs a current GL context.
class TextureTarget {
public:
    explicit TextureTarget(glm::ivec2 size);
    ~TextureTarget();
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

    unsigned int framebuffer() const { return framebuffer_; }
    glm::ivec2 size() const { return size_; }
    // Binds the colour texture (filtered linearly, clamped at the edges).
    void bindColour(int unit) const;

private:
    unsigned int framebuffer_ = 0;
    unsigned int colour_ = 0;
    unsigned int depth_ = 0;
    glm::ivec2 size_;
};

} // namespace hb
