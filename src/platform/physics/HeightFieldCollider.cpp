/*
 * Checks and stores a grid of heights, then serves it as a simulation shape and as a height
 * lookup.
 */
#include "platform/physics/HeightFieldCollider.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(HeightFieldCollider) {}

void HeightFieldCollider::setHeights(int columns, int rows, float cellSize, std::vector<float> heights) {
    bool valid = columns >= 2 && rows >= 2 && cellSize > 0.0f &&
                 heights.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (!valid) {
        Log::error("height field collider on \"" + name() + "\": " + std::to_string(heights.size()) +
                   " heights for " + std::to_string(columns) + " x " + std::to_string(rows) +
                   " samples of cell size " + std::to_string(cellSize) + "; the collider stays empty");
        columns = rows = 0;
        heights.clear();
    }
    columns_ = columns;
    rows_ = rows;
    cellSize_ = valid ? cellSize : 1.0f;
    heights_ = std::move(heights);
    minHeight_ = heights_.empty() ? 0.0f : *std::min_element(heights_.begin(), heights_.end());
    maxHeight_ = heights_.empty() ? 0.0f : *std::max_element(heights_.begin(), heights_.end());
    markShapeChanged();
}

float HeightFieldCollider::heightAt(float x, float z) const {
    if (heights_.empty()) {
        return 0.0f;
    }
    float u = x / cellSize_;
    float v = z / cellSize_;
    // The far edge still counts as inside. With 3 columns u may be exactly 2; the clamp below then
    // picks cell 1 with fu = 1, so the read at c + 1 stays on the last sample.
    if (u < 0.0f || v < 0.0f || u > static_cast<float>(columns_ - 1) || v > static_cast<float>(rows_ - 1)) {
        return 0.0f;
    }
    int c = std::min(static_cast<int>(u), columns_ - 2);
    int r = std::min(static_cast<int>(v), rows_ - 2);
    float fu = u - static_cast<float>(c);
    float fv = v - static_cast<float>(r);
    auto at = [&](int cc, int rr) {
        return heights_[static_cast<std::size_t>(rr) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(cc)];
    };
    // Blends along x on both rows, then along z. With 0 and 2 on the near row, 4 and 6 on the far
    // one, fu = 0.5 and fv = 0.25, near is 1, far is 5 and the result is 2.
    float near = at(c, r) + (at(c + 1, r) - at(c, r)) * fu;
    float far = at(c, r + 1) + (at(c + 1, r + 1) - at(c, r + 1)) * fu;
    return near + (far - near) * fv;
}

Vec3 HeightFieldCollider::shapeOrigin() const {
    // The simulation centres the grid on its bounds.
    return {static_cast<float>(columns_ - 1) * cellSize_ * 0.5f, (minHeight_ + maxHeight_) * 0.5f,
            static_cast<float>(rows_ - 1) * cellSize_ * 0.5f};
}

ColliderShape HeightFieldCollider::shape(Vec3 scale, bool /*onBody*/) const {
    if (heights_.empty()) {
        return NoShape{};
    }
    // Scale goes into the spacing alone; the heights and their minimum and maximum are passed
    // unscaled, and the heights as a view of heights_, not a copy.
    return HeightFieldShape{columns_,   rows_,      heights_,
                            minHeight_, maxHeight_, Vec3(cellSize_ * scale.x, scale.y, cellSize_ * scale.z)};
}

} // namespace hb
