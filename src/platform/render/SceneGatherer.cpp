/*
 * Builds one frame description per enabled camera from the enabled components. Lights, meshes,
 * texts and particles are read once into shared lists; each camera then copies what its layers
 * show and adds terrain pieces chosen for its own position. Equal materials are reduced to one
 * address, which lets the renderer recognise them by pointer. The frames borrow meshes and
 * materials, so they are good for drawing only while those objects live.
 */
#include "platform/render/SceneGatherer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Projector.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/TerrainRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

namespace hb {
namespace {

// How much of a projector's beam is at full strength.
constexpr float kProjectorCore = 0.7f;

// Without settings the frame keeps the values it was constructed with.
void applySettings(const RenderSettings* settings, RenderFrame& frame) {
    if (settings == nullptr) {
        return;
    }
    frame.ambient = rgbOf(settings->ambientLight);
    frame.fog = settings->fogSettings();
    frame.sky.zenith = rgbOf(settings->skyZenith);
    frame.sky.horizon = rgbOf(settings->skyHorizon);
    frame.sky.ground = rgbOf(settings->skyGround);
    frame.sky.sunSize = settings->sunSize;
}

void addLight(const Light& light, RenderFrame& frame, const Light*& sun) {
    const Transform& at = light.transform();
    switch (light.lightType) {
    case Light::Type::Directional:
        // The strongest directional light becomes the sun, and the others add no light. The
        // comparison is strict, so among equals the first stays: with intensities 1, 1.5 and 1.5
        // the second light wins.
        if (sun == nullptr || light.intensity > sun->intensity) {
            sun = &light;
        }
        break;
    case Light::Type::Point:
        frame.pointLights.push_back({at.renderPosition(), rgbOf(light.color), light.intensity, light.range});
        break;
    case Light::Type::Spot:
        // The inner cone is held within the outer one: an inner angle of 60 with a spot angle of
        // 45 becomes 45.
        frame.spotLights.push_back({at.renderPosition(), at.renderRotation() * math::forward,
                                    rgbOf(light.color), light.intensity, light.range, light.spotAngle,
                                    std::min(light.innerSpotAngle, light.spotAngle)});
        break;
    }
}

// Only narrows the search: canonical() still compares materials in full, so a collision costs a
// comparison and never merges different materials.
std::size_t hashOf(const Material& material) {
    std::size_t hash = std::hash<std::string>()(material.texturePath);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    for (const float value : {material.color.r, material.color.g, material.color.b, material.color.a,
                              material.emission.x, material.emission.y, material.emission.z}) {
        mix(std::hash<float>()(value));
    }
    // A texture counts by its address, so two textures with the same pixels are different here.
    mix(std::hash<const void*>()(material.texture.get()));
    mix(static_cast<std::size_t>(material.blend));
    mix(static_cast<std::size_t>(material.shader));
    return hash;
}

} // namespace

// Returns the first material of this gathering that equals the given one, or remembers the given
// one. It stores the address and not a copy, so the argument must outlive the use of the frames.
const Material* SceneGatherer::canonical(const Material& material) {
    const std::size_t hash = hashOf(material);
    for (auto [at, end] = materials_.equal_range(hash); at != end; ++at) {
        if (*at->second == material) {
            return at->second;
        }
    }
    materials_.emplace(hash, &material);
    return &material;
}

const std::vector<RenderFrame>& SceneGatherer::gather() {
    RenderFrame shared;
    gatherShared(shared);

    std::vector<const Camera*> cameras(EnabledComponents<Camera>::all().begin(),
                                       EnabledComponents<Camera>::all().end());
    // Lower depths come first, so higher ones are drawn later and over them. The sort is stable:
    // cameras of depths 0, -1 and 0 are drawn as second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Frames that remain keep their vectors' storage, which the clear() calls below reuse.
    frames_.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        RenderFrame& frame = frames_[i];
        frame.camera = camera.view();
        frame.sky = shared.sky;
        frame.sun = shared.sun;
        frame.ambient = shared.ambient;
        frame.pointLights = shared.pointLights;
        frame.spotLights = shared.spotLights;
        frame.fog = shared.fog;
        frame.time = shared.time;
        frame.items.clear();
        for (const Layered& layered : items_) {
            if (camera.showsLayer(layered.layer)) {
                frame.items.push_back(layered.item);
            }
        }
        // Terrain is asked once per camera, not in gatherShared(), because its pieces depend on
        // where the camera stands.
        for (TerrainRenderer* terrain : EnabledComponents<TerrainRenderer>::all()) {
            if (camera.showsLayer(terrain->gameObject().layer())) {
                terrain->appendPieces(frame.camera.position, meshes_, frame.items);
            }
        }
        frame.particles.clear();
        for (const LayeredParticles& layered : particles_) {
            if (camera.showsLayer(layered.layer)) {
                frame.particles.push_back(layered.batch);
            }
        }
    }
    return frames_;
}

void SceneGatherer::gatherShared(RenderFrame& shared) {
    applySettings(RenderSettings::active(), shared);
    shared.time = static_cast<float>(Time::unscaledTime());

    const Light* sun = nullptr;
    for (const Light* light : EnabledComponents<Light>::all()) {
        addLight(*light, shared, sun);
    }
    shared.sun.intensity = 0.0f; // a scene without a sun is lit by its ambient light and lamps only
    if (sun != nullptr) {
        shared.sun = {sun->transform().forward(), rgbOf(sun->color), sun->intensity};
    }
    // A projector is added as a spot light whose range is its far plane. Its full-strength core is
    // 0.7 of the field of view: 28 degrees out of 40.
    for (const Projector* projector : EnabledComponents<Projector>::all()) {
        const Transform& at = projector->transform();
        shared.spotLights.push_back({at.renderPosition(), at.renderRotation() * math::forward,
                                     rgbOf(projector->color), projector->intensity, projector->farClipPlane,
                                     projector->fieldOfView, kProjectorCore * projector->fieldOfView, true,
                                     projector->aspectRatio});
    }

    items_.clear();
    // Must be emptied before the first canonical() call, since addresses from the last gathering
    // may belong to materials changed or destroyed since.
    materials_.clear();
    for (MeshRenderer* renderer : EnabledComponents<MeshRenderer>::all()) {
        const std::shared_ptr<const MeshData>& mesh = renderer->mesh();
        if (!mesh || mesh->empty()) {
            continue;
        }
        // glm::scale multiplies on the right, so the mesh is scaled in its own space before the
        // object's transform applies.
        DrawItem item{&meshes_.upload(mesh), canonical(renderer->drawnMaterial()),
                      glm::scale(renderer->transform().renderMatrix(), renderer->meshScale()),
                      renderer->castShadows};
        items_.push_back({renderer->gameObject().layer(), item});
    }
    for (TextMesh* text : EnabledComponents<TextMesh>::all()) {
        const std::shared_ptr<const MeshData>& mesh = text->mesh();
        if (mesh) {
            // Text never casts shadows and takes no mesh scale. Unlike above, an empty mesh is let
            // through; the renderer skips items without indices.
            DrawItem item{&meshes_.upload(mesh), canonical(text->material()),
                          text->transform().renderMatrix(), false};
            items_.push_back({text->gameObject().layer(), item});
        }
    }
    particles_.clear();
    for (const ParticleSystem* system : EnabledComponents<ParticleSystem>::all()) {
        if (system->emitter().particles().empty()) {
            continue;
        }
        ParticleBatch batch = system->emitter().batch();
        // Set on this batch only, because `lit` belongs to the component and not to its emitter.
        batch.lit = system->lit;
        particles_.push_back({system->gameObject().layer(), batch});
    }
}

} // namespace hb
