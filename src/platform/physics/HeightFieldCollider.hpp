#pragma once

#include "platform/physics/Collider.hpp"

#include <vector>

namespace hb {

// The terrain: a grid of heights in the object's local space. Sample (column, row) lies at
// x = column · cellSize, z = row · cellSize, y = its height (metres); the grid starts at the object's
// origin. Static only (a body above it is ignored for it).
//
//   auto& ground = terrain.addComponent<HeightFieldCollider>();
//   ground.setHeights(field.columns, field.rows, field.cellSize, field.heights);
class HeightFieldCollider : public Collider {
    HB_BEHAVIOUR(HeightFieldCollider, Collider)

public:
    // `heights` holds rows · columns values, row by row from z = 0. Fewer than 2 × 2 samples, a size
    // that does not match or a cell size ≤ 0 is logged as an error and leaves the collider empty.
    void setHeights(int columns, int rows, float cellSize, std::vector<float> heights);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cellSize() const { return cellSize_; }
    // The height at a local (x, z) by bilinear interpolation; 0 outside the grid.
    float heightAt(float x, float z) const;

protected:
    ColliderShape shape(Vec3 scale, bool onBody) const override;
    Vec3 shapeOrigin() const override;
    bool staticOnly() const override { return true; }

private:
    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1.0f;
    float minHeight_ = 0.0f;
    float maxHeight_ = 0.0f;
    std::vector<float> heights_;
};

} // namespace hb
