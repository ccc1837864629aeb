/*
 * Turns frame descriptions into OpenGL draws. For each view the items are culled and sorted into
 * lists, their instance data goes into one shared buffer, and the shadow, surface, sky and
 * particle passes draw from the result. The views share one target: the window itself, an
 * intermediate picture, or a multisampled target that is resolved into either. Targets and scratch
 * lists are kept between frames and remade only when a size or sample count changes. The OpenGL
 * state set in one step is relied on by later ones, so the order of calls matters.
 */
#include "platform/render/Renderer.hpp"

#include "platform/render/GlErrors.hpp"
#include "platform/render/ImageCache.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/internal/DrawList.hpp"
#include "platform/render/internal/FrameLighting.hpp"
#include "platform/render/internal/Frustum.hpp"
#include "platform/render/internal/LitPass.hpp"
#include "platform/render/internal/ParticlePass.hpp"
#include "platform/render/internal/PostPass.hpp"
#include "platform/render/internal/RenderTarget.hpp"
#include "platform/render/internal/ShadowMap.hpp"
#include "platform/render/internal/SkyPass.hpp"
#include "platform/render/internal/TerrainPass.hpp"
#include "platform/render/internal/TextureGenerator.hpp"
#include "platform/render/internal/TextureLibrary.hpp"
#include "platform/render/internal/TextureTarget.hpp"
#include "platform/render/internal/WaterPass.hpp"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace hb {
namespace {

constexpr int kSpriteSize = 64;
constexpr int kCloudSize = 256;
constexpr int kRippleSize = 256;
constexpr int kGroundDetailSize = 512;
// Raise when the generator of that picture changes.
constexpr int kCloudVersion = 1;
constexpr int kRippleVersion = 1;
constexpr int kGroundDetailVersion = 1;
// The plain pictures that stand in for a missing texture have the shape of the materials' own (sides
// powers of two, more than one mipmap level): a software rasteriser builds a shader variant for each
// shape of texture it samples.
constexpr int kPlainSide = 2;

// For the sprite: clamping keeps filtering at one edge from picking up texels of the opposite
// edge.
Texture::Settings clamped() {
    Texture::Settings settings;
    settings.wrap = Texture::Wrap::Clamp;
    return settings;
}

// Keeps the default wrap mode and sets only the anisotropy: 4 for the ground detail, 1 for clouds
// and ripples.
Texture::Settings tiled(int anisotropyLevel) {
    Texture::Settings settings;
    settings.anisotropyLevel = anisotropyLevel;
    return settings;
}

} // namespace

// Members are initialised in the order they are declared, not the order of the initialiser list.
// The textures must therefore stay declared above the passes, whose constructors receive them.
struct Renderer::Impl {
    explicit Impl(Window& target)
        : window(target)
        , white(Image(kPlainSide, kPlainSide, {255, 255, 255, 255}))
        , sprite(TextureGenerator::softDisc(kSpriteSize), clamped())
        , clouds(
              ImageCache::get("clouds", kCloudVersion, [] { return TextureGenerator::clouds(kCloudSize); }),
              tiled(1))
        , ripples(ImageCache::get("ripples", kRippleVersion,
                                  [] { return TextureGenerator::ripples(kRippleSize); }),
                  tiled(1))
        , groundDetail(ImageCache::get("ground-detail", kGroundDetailVersion,
                                       [] { return TextureGenerator::groundDetail(kGroundDetailSize); }),
                       tiled(4))
        , plainGround(Image(kPlainSide, kPlainSide, {255, 255, 255, 0}))
        , lit(white)
        , terrain(groundDetail, plainGround)
        , water(ripples, white)
        , sky(clouds)
        , particles(sprite) {
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        glGenBuffers(1, &instanceBuffer);
    }
    ~Impl() { glDeleteBuffers(1, &instanceBuffer); }

    void render(std::span<const RenderFrame> views);
    void renderView(const RenderFrame& frame, unsigned int target, glm::ivec2 size);
    void clear(const RenderFrame& frame);
    void collect(const RenderFrame& frame, const Frustum& view);
    glm::ivec2 pictureSizeFor(glm::ivec2 screen) const;
    void collectCasters(const RenderFrame& frame, const Frustum& light);
    unsigned int beginTarget(glm::ivec2 pictureSize, bool throughPicture);
    void drawBatches(const DrawList& list, const glm::mat4& viewProjection, const FrameLighting& lighting);
    SurfacePass& passFor(const DrawList::Batch& batch);
    const Texture* textureOf(const Material& material);

    Window& window;
    RenderQuality quality;
    RenderStats stats;
    int maxSamples = 0;
    Texture white;
    Texture sprite;
    Texture clouds;
    Texture ripples;
    Texture groundDetail;
    Texture plainGround; // the colour map of a terrain without one: white grass
    LitPass lit;
    TerrainPass terrain;
    WaterPass water;
    SkyPass sky;
    ParticlePass particles;
    PostPass post;
    // Made by the first view that needs shadows, and remade when the quality asks for another
    // size.
    std::unique_ptr<ShadowMap> shadowMap;
    // Null while multisampling is off; render() takes a non-null value as the sign that samples
    // must be resolved.
    std::unique_ptr<RenderTarget> multisampled;
    // Null while the scene is drawn at window size without edge smoothing.
    std::unique_ptr<TextureTarget> picture;
    TextureLibrary textures;
    // Kept between frames, so that a frame allocates nothing once the scene is steady.
    std::vector<const DrawItem*> opaque;
    // Like the other two item lists, holds pointers into the current view's frame.items, so the
    // entries mean nothing once that frame changes.
    std::vector<const DrawItem*> seeThrough;
    std::vector<const DrawItem*> casters;
    DrawList opaqueList;
    DrawList seeThroughList;
    DrawList casterList;
    // One array for the caster, opaque and see-through lists of a view, so that a single upload
    // serves them all.
    std::vector<DrawInstance> instances;
    unsigned int instanceBuffer = 0;
    // Counted in instances, not bytes.
    std::size_t instanceCapacity = 0;
};

void Renderer::Impl::render(std::span<const RenderFrame> views) {
    // Reset before the early return, so a minimised window reports zeros instead of the previous
    // frame's numbers.
    stats = {};
    const glm::ivec2 size = window.drawableSize();
    if (size.x <= 0 || size.y <= 0) {
        return; // minimised
    }
    const glm::ivec2 pictureSize = pictureSizeFor(size);
    // The cast comes before the multiplication, so the product is computed as long.
    stats.scenePixels = static_cast<long>(pictureSize.x) * pictureSize.y;
    // The detour is needed when the picture must be scaled or smoothed. At full scale with
    // smoothing off, the scene goes to the window without this extra pass.
    const bool throughPicture = quality.edgeSmoothing || pictureSize != size;
    const unsigned int drawTarget = beginTarget(pictureSize, throughPicture);
    glBindFramebuffer(GL_FRAMEBUFFER, drawTarget);
    if (views.empty()) {
        // Without a camera the screen shows black rather than what the last frame left.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, pictureSize.x, pictureSize.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const RenderFrame& frame : views) {
        renderView(frame, drawTarget, pictureSize);
    }
    // The last view leaves its scissor rectangle enabled. It would also cut the blit and the final
    // pass down to that view's part of the screen.
    glDisable(GL_SCISSOR_TEST);

    const unsigned int windowTarget = window.framebuffer();
    if (multisampled) {
        // Resolves the samples, into the picture or straight into the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawTarget);
        // Resolving samples requires equal source and destination sizes. That holds in both cases:
        // the picture is made at pictureSize, and the window is chosen only when pictureSize
        // equals its size.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, throughPicture ? picture->framebuffer() : windowTarget);
        glBlitFramebuffer(0, 0, pictureSize.x, pictureSize.y, 0, 0, pictureSize.x, pictureSize.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, windowTarget);
    if (throughPicture) {
        post.draw(*picture, size, quality.edgeSmoothing);
        ++stats.drawCalls;
    }
    // The views and the picture may have used smaller viewports; whatever draws next gets the
    // whole window.
    glViewport(0, 0, size.x, size.y);
    logGlErrors("Renderer::render");
}

// The quality mode's scale of each side, times the side of the player's share of the pixels.
glm::ivec2 Renderer::Impl::pictureSizeFor(glm::ivec2 screen) const {
    // pictureScale applies to a side, but renderScale is a share of the pixels, hence the root.
    // With pictureScale 1 and renderScale 0.81 the side factor is 0.9, so 1920x1080 becomes
    // 1728x972, provided the minimums allow those values.
    const float side = std::clamp(quality.pictureScale, RenderQuality::minPictureScale, 1.0f) *
                       std::sqrt(std::clamp(quality.renderScale, RenderQuality::minRenderScale, 1.0f));
    // At least one pixel each way, so a tiny window cannot round down to an empty target.
    return glm::max(glm::ivec2(glm::round(glm::vec2(screen) * side)), glm::ivec2(1));
}

void Renderer::Impl::renderView(const RenderFrame& frame, unsigned int target, glm::ivec2 size) {
    // The viewport is given in fractions of the target as x, y, width and height; clamping keeps
    // it inside.
    const glm::vec4 rect = glm::clamp(frame.camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const glm::ivec2 origin = glm::ivec2(glm::round(glm::vec2(rect.x, rect.y) * glm::vec2(size)));
    // Origin and extent are rounded separately, so the extent is cut at the target's edge. For the
    // right half of 1001 pixels the origin 500.5 rounds to 501 and so does the width; the cut
    // leaves 500, which meets the left half exactly.
    const glm::ivec2 extent =
        glm::min(glm::ivec2(glm::round(glm::vec2(rect.z, rect.w) * glm::vec2(size))), size - origin);
    // An empty view is skipped whole, clear included, and the aspect below never divides by zero.
    if (extent.x <= 0 || extent.y <= 0) {
        return;
    }
    const float aspect = static_cast<float>(extent.x) / static_cast<float>(extent.y);
    // Mirroring negates x after projection. That also reverses the triangles' winding, which
    // glFrontFace below makes up for.
    const glm::mat4 flip =
        glm::scale(glm::mat4(1.0f), glm::vec3(frame.camera.mirrored ? -1.0f : 1.0f, 1.0f, 1.0f));
    const glm::mat4 viewProjection = flip * frame.camera.projection(aspect) * frame.camera.view();
    const Frustum view(viewProjection);
    collect(frame, view);
    FrameLighting lighting = FrameLighting::of(frame, view, quality.lampLimit);
    const glm::vec3 eye = frame.camera.position;
    const glm::vec3 forward = frame.camera.forward();

    instances.clear();
    // A mirrored view or a sun without intensity skips the shadow map; lighting.shadow is then not
    // set here.
    const bool shadows = quality.shadows && frame.sun.intensity > 0.0f && !frame.camera.mirrored;
    if (shadows) {
        if (!shadowMap || shadowMap->size() != quality.shadowMapSize) {
            shadowMap = std::make_unique<ShadowMap>(quality.shadowMapSize);
        }
        // The map is fitted to this camera first, because the casters are culled against the
        // light's view that results.
        shadowMap->fit(frame.camera, glm::normalize(frame.sun.direction), aspect, quality.shadowDistance);
        collectCasters(frame, Frustum(shadowMap->lightViewProjection()));
        casterList.build(casters, eye, forward, DrawList::Order::ShapesNearFirst, instances);
    }
    opaqueList.build(opaque, eye, forward, DrawList::Order::NearFirst, instances);
    seeThroughList.build(seeThrough, eye, forward, DrawList::Order::FarFirst, instances);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    if (instances.size() > instanceCapacity) {
        // Grows at least twofold, so a slowly growing scene reallocates rarely: from 100, a need
        // for 120 gives 200, and a need for 500 gives 500. It never shrinks.
        instanceCapacity = std::max(instances.size(), 2 * instanceCapacity);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(DrawInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    // Each view overwrites the buffer from its start, so a view's draws must be issued before the
    // next view uploads.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)),
                    instances.data());

    if (shadows) {
        // Needs the upload above, since the casters are drawn from the same instance buffer.
        stats.drawCalls += shadowMap->render(casterList, instanceBuffer, frame.time, quality.wind);
        lighting.shadow = shadowMap.get();
        lighting.shadowTaps = quality.softShadows ? 4 : 1;
    }

    // Target and viewport are set after the shadow pass, so the view does not depend on what that
    // pass left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(origin.x, origin.y, extent.x, extent.y);
    // glClear ignores the viewport but obeys the scissor; without it, clearing this view would
    // wipe the views beside it.
    glScissor(origin.x, origin.y, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    clear(frame);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(frame.camera.mirrored ? GL_CCW : GL_CW); // see MeshData; a mirror turns the winding over
    glDisable(GL_BLEND);

    drawBatches(opaqueList, viewProjection, lighting);
    if (frame.camera.clear == CameraView::Clear::Sky) {
        sky.draw(frame, lighting, aspect, quality.clouds);
        ++stats.drawCalls;
    }
    if (!seeThroughList.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // see SurfacePass::setBlend
        // See-through surfaces are still tested against the opaque depth but write none, so they
        // do not hide one another or the particles drawn later. The blend adds the source colour
        // as it is and keeps 1 - alpha of what lies behind: 75% at alpha 0.25.
        glDepthMask(GL_FALSE);
        drawBatches(seeThroughList, viewProjection, lighting);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    stats.drawCalls += particles.draw(frame, lighting, viewProjection, quality.anisotropicFiltering);
}

void Renderer::Impl::clear(const RenderFrame& frame) {
    // glClear obeys the depth mask: with writing off, the old depth values would survive the
    // clear.
    glDepthMask(GL_TRUE);
    switch (frame.camera.clear) {
    case CameraView::Clear::Sky:
    case CameraView::Clear::Colour: {
        // A sky view starts from the horizon colour, and the sky pass later draws over what the
        // opaque surfaces leave free.
        const glm::vec3 colour =
            frame.camera.clear == CameraView::Clear::Colour ? frame.camera.clearColour : frame.sky.horizon;
        glClearColor(colour.x, colour.y, colour.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Keeps the colours of earlier views but not their depth, so this view draws over them
    // whatever their distance.
    case CameraView::Clear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    // Keeps the depth as well, so surfaces of earlier views in the same area can still hide this
    // one's.
    case CameraView::Clear::Nothing:
        break;
    }
}

void Renderer::Impl::collect(const RenderFrame& frame, const Frustum& view) {
    opaque.clear();
    seeThrough.clear();
    for (const DrawItem& item : frame.items) {
        // Items with nothing to draw are dropped before the bounds are taken and do not count as
        // culled.
        if (item.mesh == nullptr || item.material == nullptr || item.mesh->indexCount() == 0) {
            continue;
        }
        const Mesh::Sphere bounds = DrawList::boundsOf(item);
        if (!view.intersectsSphere(bounds.centre, bounds.radius)) {
            ++stats.culledItems;
            continue;
        }
        (item.material->blend == Material::Blend::Opaque ? opaque : seeThrough).push_back(&item);
    }
}

// Goes through all the frame's items instead of the culled opaque list, because an object outside
// the camera's view can still throw a shadow into it. Items rejected here are not added to
// culledItems.
void Renderer::Impl::collectCasters(const RenderFrame& frame, const Frustum& light) {
    casters.clear();
    for (const DrawItem& item : frame.items) {
        if (item.mesh == nullptr || item.material == nullptr || !item.castsShadows ||
            item.material->blend != Material::Blend::Opaque || item.mesh->indexCount() == 0) {
            continue;
        }
        const Mesh::Sphere bounds = DrawList::boundsOf(item);
        if (light.intersectsSphere(bounds.centre, bounds.radius)) {
            casters.push_back(&item);
        }
    }
}

// Returns the framebuffer the views draw into and makes `picture` and `multisampled` match the
// current quality. The multisampled target wins when there is one; otherwise it is the picture or
// the window.
unsigned int Renderer::Impl::beginTarget(glm::ivec2 pictureSize, bool throughPicture) {
    if (throughPicture) {
        if (!picture || picture->size() != pictureSize) {
            // Releases the old target before the new one is made, so the two do not take up memory
            // together.
            picture.reset();
            picture = std::make_unique<TextureTarget>(pictureSize);
        }
    } else {
        picture.reset();
    }
    // A request for 8 samples on a GPU that offers 4 gives 4. A request of 1 or less gives 0,
    // which means no multisampling.
    const int samples =
        quality.antiAliasingSamples > 1 ? std::min(quality.antiAliasingSamples, maxSamples) : 0;
    if (samples > 1) {
        if (!multisampled || multisampled->size() != pictureSize || multisampled->samples() != samples) {
            multisampled.reset();
            multisampled = std::make_unique<RenderTarget>(pictureSize, samples);
        }
        return multisampled->framebuffer();
    }
    multisampled.reset();
    return throughPicture ? picture->framebuffer() : window.framebuffer();
}

SurfacePass& Renderer::Impl::passFor(const DrawList::Batch& batch) {
    // Terrain pieces take their shape from the terrain shader, whatever their material says.
    if (batch.piece != nullptr) {
        return terrain;
    }
    if (batch.material->shader == Material::Shader::Water) {
        return water;
    }
    return lit;
}

// Switches pass and material only when the next batch differs from the last. Materials are
// compared by address, so equal materials save a switch only if they share one object.
void Renderer::Impl::drawBatches(const DrawList& list, const glm::mat4& viewProjection,
                                 const FrameLighting& lighting) {
    const SurfacePass* current = nullptr;
    const Material* bound = nullptr;
    for (const DrawList::Batch& batch : list.batches()) {
        SurfacePass& pass = passFor(batch);
        if (&pass != current) {
            pass.begin(viewProjection, lighting, quality);
            current = &pass;
            // The new pass has not been given any material yet, so even the same one must be bound
            // again.
            bound = nullptr;
        }
        if (batch.material != bound) {
            bound = batch.material;
            pass.bindMaterial(*bound, textureOf(*bound), quality.anisotropicFiltering);
            pass.setBlend(bound->blend);
            ++stats.materialChanges;
        }
        stats.triangles += pass.draw(batch, instanceBuffer);
        ++stats.drawCalls;
    }
}

// A texture set directly wins over a path. With neither, the result is null, and bindMaterial
// receives that null.
const Texture* Renderer::Impl::textureOf(const Material& material) {
    if (material.texture) {
        return material.texture.get();
    }
    return material.texturePath.empty() ? nullptr : textures.find(material.texturePath);
}

Renderer::Renderer(Window& window)
    : impl_(std::make_unique<Impl>(window)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

void Renderer::setQuality(const RenderQuality& quality) {
    // Copied, so the caller's object may change or go away; the new values count from the next
    // render().
    impl_->quality = quality;
}

const RenderQuality& Renderer::quality() const {
    return impl_->quality;
}

int Renderer::maxSamples() const {
    return impl_->maxSamples;
}

void Renderer::render(const RenderFrame& frame) {
    // The span covers the caller's frame for the length of this call and copies nothing.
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
