#include "platform/render/internal/DrawList.hpp"

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/TerrainPiece.hpp"

#include <algorithm>
#include <tuple>

namespace hb {
namespace {

bool sameBatch(const DrawList::Sorted& a, const DrawList::Sorted& b) {
    return a.item->mesh == b.item->mesh && a.look == b.look && a.sway == b.sway;
}

} // namespace

float DrawList::swayOf(const Material& material) {
    return std::max(material.getFloat(Material::kWind), 0.0f);
}

Mesh::Sphere DrawList::boundsOf(const DrawItem& item) {
    return item.piece != nullptr ? item.piece->bounds : item.mesh->worldBounds(item.model);
}

void DrawList::build(std::span<const DrawItem* const> items, const glm::vec3& eye, const glm::vec3& forward,
                     Order order, std::vector<DrawInstance>& instances) {
    sorted_.clear();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem* item = items[index];
        const Mesh::Sphere bounds = boundsOf(*item);
        // Near first goes by the nearest point of the bounds (a mesh around the eye comes first); far
        // first by the depth of the centre, as blending wants.
        const float distance = order == Order::NearFirst
                                   ? std::max(glm::distance(bounds.centre, eye) - bounds.radius, 0.0f)
                                   : glm::dot(bounds.centre - eye, forward);
        // A pass of shapes alone tells the materials apart only by their sway in the wind.
        const bool shapes = order == Order::ShapesNearFirst;
        sorted_.push_back({item, shapes ? nullptr : item->material, shapes ? swayOf(*item->material) : 0.0f,
                           distance, index});
    }
    batches_.clear();
    if (order != Order::FarFirst) {
        buildNearFirst(instances);
    } else {
        buildFarFirst(instances);
    }
}

void DrawList::buildNearFirst(std::vector<DrawInstance>& instances) {
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.item->mesh, a.look, a.sway, a.distance, a.index) <
               std::tie(b.item->mesh, b.look, b.sway, b.distance, b.index);
    });
    // Runs of one mesh and material, each ordered nearest first; then the runs by their nearest copy.
    // Where the eye is inside several runs' bounds they tie at 0: the order the items came in decides,
    // never where their meshes lie in memory, so that coplanar surfaces show the same one each run.
    runs_.clear();
    nearest_.clear();
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        const DrawItem& item = *sorted_[i].item;
        if (i == 0 || !sameBatch(sorted_[i - 1], sorted_[i])) {
            runs_.push_back({item.mesh, item.material, i, 0, item.piece});
            nearest_.push_back({sorted_[i].distance, sorted_[i].index});
        }
        ++runs_.back().count;
    }
    order_.resize(runs_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = i;
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return nearest_[a] < nearest_[b]; });
    for (const std::size_t run : order_) {
        Batch batch = runs_[run];
        const std::size_t from = batch.first;
        batch.first = instances.size();
        for (int copy = 0; copy < batch.count; ++copy) {
            instances.push_back(DrawInstance::of(*sorted_[from + static_cast<std::size_t>(copy)].item));
        }
        batches_.push_back(batch);
    }
}

void DrawList::buildFarFirst(std::vector<DrawInstance>& instances) {
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
    // Added light sums up in any order, so between two blended batches the additive copies of one mesh
    // and material join one batch, however far apart; blended items join only their neighbours.
    batchOf_.clear();
    std::size_t afterBlended = 0; // the first batch past the last blended one
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        const DrawItem& item = *sorted_[i].item;
        std::size_t batch = batches_.size();
        if (item.material->blend == Material::Blend::Additive) {
            for (std::size_t other = afterBlended; other < batches_.size(); ++other) {
                if (batches_[other].mesh == item.mesh && batches_[other].material == item.material) {
                    batch = other;
                    break;
                }
            }
        } else if (i > 0 && sameBatch(sorted_[i - 1], sorted_[i])) {
            batch = batches_.size() - 1;
        }
        if (batch == batches_.size()) {
            batches_.push_back({item.mesh, item.material, 0, 0, item.piece});
            if (item.material->blend != Material::Blend::Additive) {
                afterBlended = batches_.size();
            }
        }
        ++batches_[batch].count;
        batchOf_.push_back(batch);
    }
    std::size_t next = instances.size();
    for (Batch& batch : batches_) {
        batch.first = next;
        next += static_cast<std::size_t>(batch.count);
    }
    filled_.assign(batches_.size(), 0);
    instances.resize(next);
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        const std::size_t batch = batchOf_[i];
        instances[batches_[batch].first + filled_[batch]++] = DrawInstance::of(*sorted_[i].item);
    }
}

} // namespace hb
