#include "platform/render/internal/MipLevel.hpp"

#include "platform/render/Window.hpp"

#include <algorithm>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace hb {
namespace {

// Noise with edges in it, where a filter that takes the wrong texels or rounds the other way shows.
Image noisy(int width, int height, unsigned seed) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y,
                           {seed >> 24, (seed >> 16) & 255u, (seed >> 8) & 255u, (x + y) % 3 == 0 ? 255 : 7});
        }
    }
    return image;
}

struct Shape {
    int width;
    int height;
};

class MipLevelAgainstTheGpu : public testing::TestWithParam<Shape> {};

// Each level made from the GPU's own larger level matches the GPU's, up to rounding: the same texels,
// the same weights, even and odd sides alike.
TEST_P(MipLevelAgainstTheGpu, EachLevelMatchesTheGpusOwnMipmaps) {
    Window::Settings settings;
    settings.size = {16, 16};
    settings.offscreen = true;
    Window::OpenResult opened = Window::open(settings);
    ASSERT_TRUE(opened.window) << opened.error;
    const Shape shape = GetParam();
    Image level = noisy(shape.width, shape.height, 7u);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    for (int index = 1; level.width() > 1 || level.height() > 1; ++index) {
        level = nextMipLevel(level);
        Image fromGpu(level.width(), level.height());
        glGetTexImage(GL_TEXTURE_2D, index, GL_RGBA, GL_UNSIGNED_BYTE, fromGpu.data());
        int worst = 0;
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                const glm::ivec4 d =
                    glm::abs(glm::ivec4(level.pixel(x, y)) - glm::ivec4(fromGpu.pixel(x, y)));
                worst = std::max({worst, d.x, d.y, d.z, d.w});
            }
        }
        EXPECT_LE(worst, 1) << "level " << index << ", " << level.width() << " x " << level.height();
        level = fromGpu;
    }
    glDeleteTextures(1, &texture);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MipLevelAgainstTheGpu,
                         testing::Values(Shape{16, 16}, Shape{32, 8}, Shape{12, 10}, Shape{128, 96},
                                         Shape{75, 33}, Shape{7, 1}, Shape{1, 5}));

} // namespace
} // namespace hb
