/*
 * Rebuilds the walls and fences around the loaded terrain after the set of sections changes.
 * sectionsChanged() only sets a flag and the next fixedUpdate() does the work, so several sections
 * changing between two physics steps cost one rebuild. rebuild() throws away what built_ holds,
 * gathers the extents, and makes a wall and a fence for each span borderSpans() returns.
 */
#include "streaming/WorldBorder.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/HeightFieldCollider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "streaming/BorderFence.hpp"
#include "streaming/BorderSpans.hpp"
#include "streaming/TerrainSection.hpp"
#include "vehicle/ImpactDamage.hpp"

#include <algorithm>
#include <limits>

namespace hb {

HB_DEFINE_BEHAVIOUR(WorldBorder) {}

namespace {
// How far inside the section's side the wall's inner face stands; the fence is given the same
// value, so the two stay together.
constexpr float inset = 2.0f; // m

// The ground of whichever section holds (x, z); the lowest given when none does.
float groundOf(const std::vector<TerrainSection*>& terrains, float x, float z, float lowest) {
    // Edges count as inside, so where two sections meet the first in the list answers. A terrain
    // without a collider is passed over.
    for (const TerrainSection* terrain : terrains) {
        const SectionExtent extent = terrain->extent();
        const HeightFieldCollider* ground = terrain->getComponent<HeightFieldCollider>();
        if (ground != nullptr && x >= extent.minX && x <= extent.maxX && z >= extent.minZ &&
            z <= extent.maxZ) {
            const Vec3 origin = terrain->transform().position();
            return origin.y + ground->heightAt(x - origin.x, z - origin.z);
        }
    }
    return lowest;
}

std::shared_ptr<Material> fenceMaterial() {
    auto timber = std::make_shared<Material>();
    timber->color = Color{0.45f, 0.33f, 0.22f, 1.0f};
    return timber;
}
} // namespace

void WorldBorder::sectionsChanged(bool sectionCame) {
    WorldBorder* border = findObjectOfType<WorldBorder>();
    if (border == nullptr && sectionCame) {
        border = &GameObject::create("World Border").addComponent<WorldBorder>();
    }
    if (border != nullptr) {
        border->outdated_ = true;
    }
}

void WorldBorder::fixedUpdate() {
    if (outdated_) {
        outdated_ = false;
        rebuild();
    }
}

void WorldBorder::rebuild() {
    // Switched off first, so that an old wall does not stand beside its replacement even if
    // destroy() takes effect later.
    for (const Handle<GameObject>& wall : built_) {
        if (GameObject* old = wall.get()) {
            old->setActive(false);
            destroy(*old);
        }
    }
    built_.clear();
    std::vector<SectionExtent> sections;
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    const std::vector<TerrainSection*> terrains = findObjectsOfType<TerrainSection>();
    for (const TerrainSection* terrain : terrains) {
        const SectionExtent extent = terrain->extent();
        sections.push_back(extent);
        // Ground limits of 0 and 100 m with the default headroom give -40 and 140, so the walls
        // are 180 m high and centred at 50 m.
        lowest = std::min(lowest, extent.lowest - headroom);
        highest = std::max(highest, extent.highest + headroom);
    }
    for (const BorderSpan& span : borderSpans(sections)) {
        const Vec3 along = span.to - span.from;
        const float length = glm::length(along);
        // Its inner face a little inside the side, so that a truck leaning on it still has ground
        // under it; a little past the side's ends, to close the corners.
        const Vec3 middle = (span.from + span.to) * 0.5f + span.outward * (thickness * 0.5f - inset) +
                            math::up * ((lowest + highest) * 0.5f);
        GameObject& wall = GameObject::create("Border Wall");
        wall.transform().setParent(&transform());
        wall.transform().setPositionAndRotation(middle, math::lookRotation(span.outward, math::up));
        wall.setTag(ImpactDamage::harmlessTag);
        auto& box = wall.addComponent<BoxCollider>();
        // The box's z axis points outward and its x axis runs along the side. With the default
        // thickness of 6 m the centre lies 1 m outside the side, the faces 2 m inside and 4 m
        // outside it, and each end reaches 3 m past the span.
        box.size = Vec3(length + thickness, highest - lowest, thickness);
        built_.emplace_back(&wall);

        // The wall is unseen: a fence shows where it stands. One material for every span's fence.
        static const std::shared_ptr<Material> timber = fenceMaterial();
        GameObject& fence = GameObject::create("Border Fence");
        fence.transform().setParent(&transform());
        auto& picture = fence.addComponent<MeshRenderer>();
        picture.castShadows = false;
        picture.sharedMaterial = timber;
        // Adding headroom back undoes the margin taken off above, which leaves the lowest ground
        // limit for points no section holds.
        picture.setMesh(std::make_shared<MeshData>(fenceMesh(
            span, inset, [&](float x, float z) { return groundOf(terrains, x, z, lowest + headroom); })));
        built_.emplace_back(&fence);
    }
}

} // namespace hb
