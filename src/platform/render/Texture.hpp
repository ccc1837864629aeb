#pragma once

#include "platform/render/Image.hpp"
#include "platform/render/RenderQuality.hpp"

#include <vector>

namespace hb {

// An image on the GPU, sampled with v = 0 at the image's bottom row. Needs a current GL context.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };
    struct Settings {
        Wrap wrap = Wrap::Repeat;
        bool mipmaps = true;
        int anisotropyLevel = 1; // above 1 asks for anisotropic filtering
    };

    // An empty image is logged as an error and gives a white 1 x 1 texture.
    explicit Texture(const Image& image, const Settings& settings);
    // An RGBA texture of that size whose picture is undefined until written (see write()).
    Texture(glm::ivec2 size, const Settings& settings);
    // One float per texel, rows from v = 0, read exactly by texelFetch (no filtering, no mipmaps):
    // values for shaders, such as a terrain's heights.
    Texture(int width, int height, const std::vector<float>& values);
    explicit Texture(const Image& image)
        : Texture(image, Settings{}) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces the part of an RGBA texture's picture from texel `at` (counted from the bottom left, as
    // v is) with `image`, which has to fit. Mipmaps, if any, are not updated.
    void write(glm::ivec2 at, const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }
    const Settings& settings() const { return settings_; }

    // Binds to a texture unit, filtered as the quality setting says.
    void bind(int unit, RenderQuality::AnisotropicFiltering filtering) const;

    // The anisotropy a texture gets under a quality setting, given the GPU's maximum (1 without support).
    static float anisotropyFor(RenderQuality::AnisotropicFiltering filtering, int requestedLevel,
                               float maxSupported);
    // The GPU's maximum anisotropy; 1 where anisotropic filtering is not supported.
    static float maxAnisotropy();

private:
    unsigned int handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    Settings settings_;
    mutable float appliedAnisotropy_ = 1.0f;
};

} // namespace hb
