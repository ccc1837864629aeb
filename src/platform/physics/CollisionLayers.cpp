/*
 * Keeps the layer names and a symmetric table of touching layers, one 32-bit row per layer.
 */
#include "platform/physics/CollisionLayers.hpp"

#include "platform/core/Log.hpp"

namespace hb {
namespace {
bool valid(int layer) {
    return layer >= 0 && layer < CollisionLayers::count;
}
} // namespace

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    matrix_.fill(allLayers);
}

const std::string& CollisionLayers::name(int layer) const {
    static const std::string none;
    return valid(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

int CollisionLayers::layer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

void CollisionLayers::setName(int layer, std::string name) {
    if (!valid(layer)) {
        Log::error("collision layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

bool CollisionLayers::collides(int a, int b) const {
    // Shifting row a right by b brings b's bit to the bottom: for a row 0b0101, b = 2 gives 1 and
    // b = 1 gives 0. The range tests come first because they guard both the index and the shift.
    return valid(a) && valid(b) && (matrix_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void CollisionLayers::setCollides(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) {
        Log::error("collision layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must lie in 0..31");
        return;
    }
    // Applied to both rows so that collides(a, b) and collides(b, a) agree; when a equals b the
    // second write just repeats the first.
    auto set = [collide](LayerMask& row, int bit) {
        row = collide ? (row | (LayerMask{1} << bit)) : (row & ~(LayerMask{1} << bit));
    };
    set(matrix_[static_cast<std::size_t>(a)], b);
    set(matrix_[static_cast<std::size_t>(b)], a);
}

LayerMask CollisionLayers::collisionMask(int a) const {
    return valid(a) ? matrix_[static_cast<std::size_t>(a)] : LayerMask{0};
}

LayerMask CollisionLayers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask result = 0;
    for (std::string_view n : names) {
        // If two layers share a name, layer() returns the lower one and only that bit is set.
        int l = layer(n);
        if (l < 0) {
            Log::error("no collision layer is named \"" + std::string(n) + "\"");
            continue;
        }
        result |= LayerMask{1} << l;
    }
    return result;
}

} // namespace hb
