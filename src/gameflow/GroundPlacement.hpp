#pragma once

#include "platform/core/Math.hpp"
#include "platform/physics/CollisionLayers.hpp"

#include <optional>

namespace hb {

// Where the ground is under a point: the first static surface or body below it that is no vehicle,
// no cargo and no trigger.
class GroundPlacement {
public:
    // Every layer but the trucks' and their cargo's.
    static LayerMask groundLayers();
    // The ground's height under `at`, looked for from `above` metres over it down to `below` under it.
    static std::optional<float> groundHeight(Vec3 at, float above, float below);
    // Upright at the heading of `rotation`: a saved pose may have been caught on a slope or mid-roll.
    static Quat upright(Quat rotation);
};

} // namespace hb
