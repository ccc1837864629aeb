#pragma once

#include "platform/core/Math.hpp"

namespace hb::ui {

// An axis-aligned rectangle: (x, y) is its corner with the smallest coordinates, so on the canvas
// (y up) the bottom-left, in the immediate-mode GUI (y down) the top-left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Edges included, so a point on a shared edge hits both neighbours.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    // The overlap; empty (zero size) when there is none.
    Rect intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace hb::ui
