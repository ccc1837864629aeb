#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hb {

// A set of layers as bits: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

// The names of the 32 layers and which pairs of layers touch: collide, trigger and see each other in
// wheel casts. By default every pair touches and only layer 0 ("Default") has a name.
//
//   CollisionLayers layers;
//   layers.setName(8, "Asphalt");
//   layers.setName(9, "FalledItem");
//   layers.setCollides(layers.layer("FalledItem"), 0, false);
//   physicsWorld.setLayers(layers);
//   LayerMask ground = layers.mask({"Default", "Asphalt"});
class CollisionLayers {
public:
    static constexpr int count = 32;

    CollisionLayers();

    // Empty for an unnamed layer or one outside 0..31.
    const std::string& name(int layer) const;
    // -1 for a name no layer has.
    int layer(std::string_view name) const;
    void setName(int layer, std::string name);

    // Symmetric; layers outside 0..31 never touch anything.
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    // The layers layer `a` touches, as a mask.
    LayerMask collisionMask(int a) const;

    // The mask of the named layers; an unknown name is logged as an error and left out.
    LayerMask mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, count> names_;
    std::array<LayerMask, count> matrix_;
};

} // namespace hb
