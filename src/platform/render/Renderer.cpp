#include "platform/render/Renderer.hpp"

#include "platform/render/Frustum.hpp"
#include "platform/render/GlErrors.hpp"
#include "platform/render/LitPass.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/ParticlePass.hpp"
#include "platform/render/RenderTarget.hpp"
#include "platform/render/ShadowMap.hpp"
#include "platform/render/SkyPass.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/TextureGenerator.hpp"
#include "platform/render/TextureLibrary.hpp"
#include "platform/render/Window.hpp"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <tuple>
#include <vector>

namespace hb {
namespace {

constexpr int kSpriteSize = 64;

Texture::Settings clampedSprite() {
    Texture::Settings settings;
    settings.wrap = Texture::Wrap::Clamp;
    return settings;
}

} // namespace

struct Renderer::Impl {
    explicit Impl(Window& target)
        : window(target)
        , white(Image(1, 1, {255, 255, 255, 255}))
        , sprite(TextureGenerator::softDisc(kSpriteSize), clampedSprite())
        , lit(white)
        , particles(sprite) {
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    }

    void render(std::span<const RenderFrame> views);
    void renderView(const RenderFrame& frame, unsigned int target, glm::ivec2 size);
    void clear(const RenderFrame& frame);
    void collect(const RenderFrame& frame, const Frustum& view);
    glm::ivec2 sceneSize(glm::ivec2 screen) const;
    unsigned int beginTarget(glm::ivec2 size, glm::ivec2 screen);
    void finishTarget(glm::ivec2 size, glm::ivec2 screen);
    void drawItems(const std::vector<const DrawItem*>& items);
    const Texture* textureOf(const Material& material);

    Window& window;
    RenderQuality quality;
    RenderStats stats;
    int maxSamples = 0;
    Texture white;
    Texture sprite;
    LitPass lit;
    SkyPass sky;
    ParticlePass particles;
    std::unique_ptr<ShadowMap> shadowMap;
    std::unique_ptr<RenderTarget> multisampled;
    std::unique_ptr<RenderTarget> scaled; // at the render scale, when below 1
    TextureLibrary textures;
    std::vector<const DrawItem*> opaque;
    std::vector<const DrawItem*> seeThrough;
};

void Renderer::Impl::render(std::span<const RenderFrame> views) {
    stats = {};
    const glm::ivec2 screen = window.drawableSize();
    if (screen.x <= 0 || screen.y <= 0) {
        return; // minimised
    }
    const glm::ivec2 size = sceneSize(screen);
    stats.scenePixels = static_cast<long>(size.x) * size.y;
    const unsigned int drawTarget = beginTarget(size, screen);
    glBindFramebuffer(GL_FRAMEBUFFER, drawTarget);
    if (views.empty()) {
        // Without a camera the screen shows black rather than what the last frame left.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const RenderFrame& frame : views) {
        renderView(frame, drawTarget, size);
    }
    glDisable(GL_SCISSOR_TEST);
    finishTarget(size, screen);
    glViewport(0, 0, screen.x, screen.y);
    logGlErrors("Renderer::render");
}

glm::ivec2 Renderer::Impl::sceneSize(glm::ivec2 screen) const {
    const float side = std::sqrt(std::clamp(quality.renderScale, RenderQuality::minRenderScale, 1.0f));
    return glm::max(glm::ivec2(glm::round(glm::vec2(screen) * side)), glm::ivec2(1));
}

void Renderer::Impl::renderView(const RenderFrame& frame, unsigned int target, glm::ivec2 size) {
    const glm::vec4 rect = glm::clamp(frame.camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::ivec2 origin = glm::ivec2(glm::round(glm::vec2(rect.x, rect.y) * glm::vec2(size)));
    const glm::ivec2 extent =
        glm::min(glm::ivec2(glm::round(glm::vec2(rect.z, rect.w) * glm::vec2(size))), size - origin);
    if (extent.x <= 0 || extent.y <= 0) {
        return;
    }
    const float aspect = static_cast<float>(extent.x) / static_cast<float>(extent.y);
    const glm::mat4 viewProjection = frame.camera.projection(aspect) * frame.camera.view();
    const Frustum view(viewProjection);
    collect(frame, view);

    const ShadowMap* shadow = nullptr;
    if (quality.shadows && frame.sun.intensity > 0.0f) {
        if (!shadowMap || shadowMap->size() != quality.shadowMapSize) {
            shadowMap = std::make_unique<ShadowMap>(quality.shadowMapSize);
        }
        glDisable(GL_SCISSOR_TEST);
        stats.drawCalls += shadowMap->render(frame, aspect, quality.shadowDistance);
        shadow = shadowMap.get();
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(origin.x, origin.y, extent.x, extent.y);
    glScissor(origin.x, origin.y, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    clear(frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // see MeshData
    glDisable(GL_BLEND);

    lit.begin(frame, viewProjection, view, shadow);
    drawItems(opaque);
    if (frame.camera.clear == CameraView::Clear::Sky) {
        sky.draw(frame, aspect);
        ++stats.drawCalls;
    }
    if (!seeThrough.empty()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        lit.use();
        drawItems(seeThrough);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    stats.drawCalls += particles.draw(frame, viewProjection, quality.anisotropicFiltering);
}

void Renderer::Impl::clear(const RenderFrame& frame) {
    glDepthMask(GL_TRUE);
    switch (frame.camera.clear) {
    case CameraView::Clear::Sky:
    case CameraView::Clear::Colour: {
        const glm::vec3 colour =
            frame.camera.clear == CameraView::Clear::Colour ? frame.camera.clearColour : frame.sky.horizon;
        glClearColor(colour.x, colour.y, colour.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraView::Clear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraView::Clear::Nothing:
        break;
    }
}

void Renderer::Impl::collect(const RenderFrame& frame, const Frustum& view) {
    opaque.clear();
    seeThrough.clear();
    for (const DrawItem& item : frame.items) {
        if (item.mesh == nullptr || item.material == nullptr || item.mesh->indexCount() == 0) {
            continue;
        }
        const Mesh::Sphere bounds = item.mesh->worldBounds(item.model);
        if (!view.intersectsSphere(bounds.centre, bounds.radius)) {
            ++stats.culledItems;
            continue;
        }
        (item.material->blend == Material::Blend::Opaque ? opaque : seeThrough).push_back(&item);
    }
    // Opaque: one state change per material, then per mesh. See-through: far to near, for blending.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) {
        return std::tie(a->material, a->mesh) < std::tie(b->material, b->mesh);
    });
    const glm::vec3 eye = frame.camera.position;
    const glm::vec3 forward = frame.camera.forward();
    const auto depth = [&](const DrawItem* item) {
        return glm::dot(glm::vec3(item->model[3]) - eye, forward);
    };
    std::sort(seeThrough.begin(), seeThrough.end(),
              [&](const DrawItem* a, const DrawItem* b) { return depth(a) > depth(b); });
}

namespace {
// Keeps `target` a render target of that size and sample count, or none when `wanted` is false.
void keep(std::unique_ptr<RenderTarget>& target, bool wanted, glm::ivec2 size, int samples) {
    if (!wanted) {
        target.reset();
    } else if (!target || target->size() != size || target->samples() != samples) {
        target.reset();
        target = std::make_unique<RenderTarget>(size, samples);
    }
}
} // namespace

// The picture is drawn into the multisampled target if there is one, else the smaller scaled one if
// there is one, else straight into the window.
unsigned int Renderer::Impl::beginTarget(glm::ivec2 size, glm::ivec2 screen) {
    const int samples =
        quality.antiAliasingSamples > 1 ? std::min(quality.antiAliasingSamples, maxSamples) : 0;
    keep(multisampled, samples > 1, size, samples);
    keep(scaled, size != screen, size, 0);
    if (multisampled) {
        return multisampled->framebuffer();
    }
    return scaled ? scaled->framebuffer() : window.framebuffer();
}

// Resolves the multisampled picture at its own size (a multisampled blit cannot scale), then scales
// the picture up into the window, smoothly.
void Renderer::Impl::finishTarget(glm::ivec2 size, glm::ivec2 screen) {
    const unsigned int windowTarget = window.framebuffer();
    const unsigned int resolved = scaled ? scaled->framebuffer() : windowTarget;
    const auto blit = [](unsigned int from, glm::ivec2 fromSize, unsigned int to, glm::ivec2 toSize,
                         GLenum filter) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                          filter);
    };
    if (multisampled) {
        blit(multisampled->framebuffer(), size, resolved, size, GL_NEAREST);
    }
    if (scaled) {
        blit(scaled->framebuffer(), size, windowTarget, screen, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, windowTarget);
}

void Renderer::Impl::drawItems(const std::vector<const DrawItem*>& items) {
    const Material* bound = nullptr;
    for (const DrawItem* item : items) {
        if (item->material != bound) {
            bound = item->material;
            lit.bindMaterial(*bound, textureOf(*bound), quality.anisotropicFiltering);
            if (bound->blend != Material::Blend::Opaque) {
                glBlendFunc(GL_SRC_ALPHA,
                            bound->blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            }
            ++stats.materialChanges;
        }
        stats.triangles += lit.draw(*item);
        ++stats.drawCalls;
    }
}

const Texture* Renderer::Impl::textureOf(const Material& material) {
    if (material.texture) {
        return material.texture.get();
    }
    return material.texturePath.empty() ? nullptr : textures.find(material.texturePath);
}

Renderer::Renderer(Window& window)
    : impl_(std::make_unique<Impl>(window)) {}

Renderer::~Renderer() = default;

void Renderer::setQuality(const RenderQuality& quality) {
    impl_->quality = quality;
}

const RenderQuality& Renderer::quality() const {
    return impl_->quality;
}

int Renderer::maxSamples() const {
    return impl_->maxSamples;
}

void Renderer::render(const RenderFrame& frame) {
    impl_->render(std::span<const RenderFrame>(&frame, 1));
}

void Renderer::render(std::span<const RenderFrame> views) {
    impl_->render(views);
}

const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

void Renderer::finish() const {
    glFinish();
}

} // namespace hb
