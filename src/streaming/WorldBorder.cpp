#include "streaming/WorldBorder.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "streaming/BorderSpans.hpp"
#include "streaming/TerrainSection.hpp"
#include "vehicle/ImpactDamage.hpp"

#include <algorithm>
#include <limits>

namespace hb {

HB_DEFINE_BEHAVIOUR(WorldBorder) {}

namespace {
constexpr float inset = 2.0f; // m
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
    for (const Handle<GameObject>& wall : walls_) {
        if (GameObject* old = wall.get()) {
            old->setActive(false);
            destroy(*old);
        }
    }
    walls_.clear();
    std::vector<SectionExtent> sections;
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    for (const TerrainSection* terrain : findObjectsOfType<TerrainSection>()) {
        const SectionExtent extent = terrain->extent();
        sections.push_back(extent);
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
        box.size = Vec3(length + thickness, highest - lowest, thickness);
        walls_.emplace_back(&wall);
    }
}

} // namespace hb
