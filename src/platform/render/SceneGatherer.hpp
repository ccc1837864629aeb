#pragma once

#include "platform/render/MeshCache.hpp"
#include "platform/render/RenderFrame.hpp"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hb {

// Turns the enabled scene components (cameras, mesh renderers, lights, projectors, particle systems,
// the active scene's settings) into one frame description per camera, lowest camera depth first.
// The frames point into the components and the cache: they are valid until the scene changes.
class SceneGatherer {
public:
    explicit SceneGatherer(MeshCache& meshes)
        : meshes_(meshes) {}

    const std::vector<RenderFrame>& gather();
    const std::vector<RenderFrame>& frames() const { return frames_; }

private:
    struct Layered {
        int layer;
        DrawItem item;
    };
    struct LayeredParticles {
        int layer;
        ParticleBatch batch;
    };

    void gatherShared(RenderFrame& shared);
    // The first material seen this frame that looks the same: renderers that look alike draw as one
    // batch even when each has a material of its own.
    const Material* canonical(const Material& material);

    MeshCache& meshes_;
    std::vector<Layered> items_;
    std::vector<LayeredParticles> particles_;
    std::vector<RenderFrame> frames_;
    std::unordered_multimap<std::size_t, const Material*> materials_;
};

} // namespace hb
