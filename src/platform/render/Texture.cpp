/*
 * Uploads pictures and float grids into OpenGL textures and binds them for drawing. The
 * constructors and write() keep to one pattern: a UnitKept saves the active unit's binding, the
 * texture is bound and filled, and the old binding returns at the end of the scope. bind()
 * differs, as leaving the texture on the chosen unit is its purpose; it also settles the
 * anisotropy from the quality setting, the texture's own level and the GPU's maximum. Pictures are
 * flipped on a copy, so the caller's image stays as it was.
 */
#include "platform/render/Texture.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/internal/MipLevel.hpp"

#include <algorithm>
#include <epoxy/gl.h>
#include <string_view>

namespace hb {
namespace {

// Forced filtering lifts every texture to at least this level.
constexpr float kForcedAnisotropy = 8.0f;

// Making or writing a texture binds it to the active unit, which may hold what a draw in progress
// samples (a texture loaded on its first draw would take the shadow map's place); the unit gets its
// texture back afterwards.
class UnitKept {
public:
    // Saves the binding of the unit active now, so the active unit must not change before the
    // destructor runs.
    UnitKept() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound_); }
    ~UnitKept() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound_)); }
    UnitKept(const UnitKept&) = delete;
    UnitKept& operator=(const UnitKept&) = delete;

private:
    GLint bound_ = 0;
};

} // namespace

Texture::Texture(const Image& image, const Settings& settings)
    : settings_(settings) {
    Image upload = image;
    if (upload.empty()) {
        Log::error("Texture made from an empty image; using plain white");
        upload = Image(1, 1, {255, 255, 255, 255});
    }
    // GL's first row is v = 0, the bottom of the picture.
    upload.flipRows();
    // Read after the white fallback and before the mipmap loop, which replaces upload with ever
    // smaller levels.
    width_ = upload.width();
    height_ = upload.height();

    const UnitKept unit;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, upload.data());
    const GLint wrap = settings.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The chain has to reach 1 x 1, or GL treats the texture as incomplete. Sizes halve, rounded
    // down but never below 1: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1. A 1 x 1 picture skips
    // the loop, as level 0 is its whole chain.
    if (settings.mipmaps) {
        // Made here rather than by glGenerateMipmap (see nextMipLevel).
        for (GLint level = 1; upload.width() > 1 || upload.height() > 1; ++level) {
            upload = nextMipLevel(upload);
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, upload.width(), upload.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, upload.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps, so without this line a texture with level
        // 0 alone would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

Texture::Texture(glm::ivec2 size, const Settings& settings)
    : width_(size.x)
    , height_(size.y)
    , settings_(settings) {
    const UnitKept unit;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = settings.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Only level 0 exists here, so settings() reports no mipmaps whatever was asked for.
    settings_.mipmaps = false;
}

// GL reads width * height floats from values, so the vector has to hold that many: 6 for a 3 x 2
// texture.
Texture::Texture(int width, int height, const std::vector<float>& values)
    : width_(width)
    , height_(height) {
    settings_.wrap = Wrap::Clamp;
    settings_.mipmaps = false;
    const UnitKept unit;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, width_, height_, 0, GL_RED, GL_FLOAT, values.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // OpenGL ES 3.0 cannot filter 32-bit float textures; a linear filter would leave this one
    // incomplete there.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

Texture::~Texture() {
    glDeleteTextures(1, &handle_);
}

void Texture::write(glm::ivec2 at, const Image& image) {
    Image upload = image;
    // Flipping the patch alone is enough, since `at` counts from the bottom: a 4 x 4 patch at (8,
    // 0) fills columns 8 to 11 and rows 0 to 3, its own bottom row in row 0.
    upload.flipRows();
    const UnitKept unit;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, upload.width(), upload.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    upload.data());
}

void Texture::bind(int unit, RenderQuality::AnisotropicFiltering filtering) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, handle_);
    const float anisotropy = anisotropyFor(filtering, settings_.anisotropyLevel, maxAnisotropy());
    // The value belongs to the texture object, so it is sent only when it changes. The field
    // starts at GL's default of 1, and a maximum of 1 gives 1 again, so a GL without the extension
    // is not sent the parameter.
    if (anisotropy != appliedAnisotropy_) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        appliedAnisotropy_ = anisotropy;
    }
}

float Texture::anisotropyFor(RenderQuality::AnisotropicFiltering filtering, int requestedLevel,
                             float maxSupported) {
    const auto requested = static_cast<float>(std::max(requestedLevel, 1));
    float level = 1.0f;
    switch (filtering) {
    case RenderQuality::AnisotropicFiltering::Off:
        break;
    case RenderQuality::AnisotropicFiltering::PerTexture:
        level = requested;
        break;
    case RenderQuality::AnisotropicFiltering::Forced:
        // A texture asking for 2 gets 8 and one asking for 16 keeps 16; a GPU maximum of 4 then
        // brings both down to 4.
        level = std::max(requested, kForcedAnisotropy);
        break;
    }
    // The upper bound is kept at 1 or more because std::clamp is undefined when its bounds cross.
    return std::clamp(level, 1.0f, std::max(maxSupported, 1.0f));
}

float Texture::maxAnisotropy() {
    // Worked out on the first call, which needs a current context, and kept for the rest of the
    // run.
    static const float maximum = [] {
        if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
            !epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
            return 1.0f;
        }
        // Software rasterisers offer it, but at a price no frame can pay: on Mesa's, two samples
        // instead of one took a level from 10 frames a second to 4. They count as offering none.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view name = renderer != nullptr ? renderer : "";
        if (name.find("llvmpipe") != std::string_view::npos ||
            name.find("softpipe") != std::string_view::npos) {
            return 1.0f;
        }
        GLfloat supported = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &supported);
        return supported;
    }();
    return maximum;
}

} // namespace hb
