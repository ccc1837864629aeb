/*
 * Builds a framebuffer from two renderbuffers, one for colour and one for depth with stencil, and
 * frees all three in the destructor. Renderbuffers cannot be sampled as textures, so the picture
 * has to be read or copied through the framebuffer.
 */
#include "platform/render/internal/RenderTarget.hpp"

#include <epoxy/gl.h>
#include <stdexcept>
#include <string>

namespace hb {

// A side of 0 or less becomes 1, so 0 x 600 gives a 1 x 600 target. Both attachments get the same
// sample count, without which the framebuffer would be incomplete.
RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : size_(glm::max(size, glm::ivec2(1)))
    , samples_(samples) {
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size_.x, size_.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, size_.x, size_.y);

    // The caller's framebuffer is bound again before the status is judged, so its binding survives
    // a failure too.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run for an object whose constructor throws, so the three GL
        // objects are freed here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        throw std::runtime_error("Render target " + std::to_string(size_.x) + " x " +
                                 std::to_string(size_.y) + " with " + std::to_string(samples_) +
                                 " samples is incomplete (status " + std::to_string(status) + ")");
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

} // namespace hb
