/*
 * Copies a window's pixels back through OpenGL into an image, turns it upright and makes it
 * opaque; write() passes that result on as a PNG.
 */
#include "platform/render/internal/Screenshot.hpp"

#include "platform/render/Window.hpp"

#include <epoxy/gl.h>

namespace hb {

Image Screenshot::capture(const Window& window) {
    const glm::ivec2 size = window.drawableSize();
    Image image(size.x, size.y);
    const GLuint framebuffer = window.framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The default framebuffer is read from its back buffer, a framebuffer object from its first
    // colour attachment.
    glReadBuffer(framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
    // Four-byte pixels make every row a multiple of four, so no padding is added.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL reads bottom row first; the window's alpha means nothing on screen.
    image.flipRows();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            glm::u8vec4 pixel = image.pixel(x, y);
            pixel.w = 255;
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

bool Screenshot::write(const Window& window, const std::string& path) {
    return capture(window).savePng(path);
}

} // namespace hb
