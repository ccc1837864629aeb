#pragma once

#include "platform/render/DrawItem.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/internal/DrawInstance.hpp"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace hb {

// The items of one pass in drawing order, the copies of one mesh with one material drawn as one batch.
// Opaque passes draw nearest first, so that the depth test spares the rasteriser what lies behind;
// blended passes farthest first, so that the nearer surface blends over the farther.
class DrawList {
public:
    // ShapesNearFirst: nearest first for a pass that draws depth alone (the shadow map): copies of a
    // mesh join whatever their colour or texture, apart only where they sway differently in the wind.
    enum class Order { NearFirst, FarFirst, ShapesNearFirst };
    struct Batch {
        const Mesh* mesh;
        const Material* material; // of the first item
        std::size_t first;        // into the instances the list was built into
        int count;
        const TerrainPiece* piece; // of the first item: what the copies of a terrain piece share
    };

    // Replaces the batches by those of `items` (each with a mesh and a material); their instance
    // records are appended to `instances`. Far-first batches join only neighbours in that order, but
    // additive ones join every copy of their mesh and material up to the next blended item.
    void build(std::span<const DrawItem* const> items, const glm::vec3& eye, const glm::vec3& forward,
               Order order, std::vector<DrawInstance>& instances);
    const std::vector<Batch>& batches() const { return batches_; }
    // Where an item lies, for culling and ordering.
    static Mesh::Sphere boundsOf(const DrawItem& item);
    bool empty() const { return batches_.empty(); }
    // How far a material's meshes sway in the wind, 0 for none.
    static float swayOf(const Material& material);

    struct Sorted {
        const DrawItem* item;
        const Material* look; // the material that keeps batches apart; none in a pass of shapes
        float sway;
        float distance;
        std::size_t index; // in the items given, which breaks ties the same way in every run
    };

private:
    void buildNearFirst(std::vector<DrawInstance>& instances);
    std::vector<Batch> runs_;
    std::vector<std::pair<float, std::size_t>> nearest_; // of each run: distance and index of its first
    void buildFarFirst(std::vector<DrawInstance>& instances);
    std::vector<std::size_t> batchOf_; // of each sorted item, far first
    std::vector<std::size_t> filled_;  // of each batch, copies written so far

    std::vector<Sorted> sorted_; // kept between frames, as the batches
    std::vector<Batch> batches_;
    std::vector<std::size_t> order_;
};

} // namespace hb
