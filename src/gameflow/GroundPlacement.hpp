#pragma once

#include "platform/core/Math.hpp"
#include "platform/physics/CollisionLayers.hpp"

#include <optional>
#include <span>

namespace hb {

class GameObject;
class Rigidbody;

// Where the ground is under a point: the first static surface or body below it that is no vehicle,
// no cargo and no trigger.
class GroundPlacement {
public:
    // What a vehicle covers, in its own level axes (x across, z along), from its solid colliders.
    struct Footprint {
        Vec2 min{0.0f};
        Vec2 max{0.0f};
    };

    // Every layer but the trucks' and their cargo's.
    static LayerMask groundLayers();
    // The ground's height under `at`, looked for from `above` metres over it down to `below` under it.
    static std::optional<float> groundHeight(Vec3 at, float above, float below);
    // The ground a pose at `at` is set down on, at any height over it: the first ground below the pose
    // (from `above` metres over it, not up onto a bridge higher up), or, for a pose under the terrain,
    // the ground on the terrain over it. None while the section under it is not in.
    static std::optional<float> groundForPose(Vec3 at, float above);
    // Upright at the heading of `rotation`: a saved pose may have been caught on a slope or mid-roll.
    static Quat upright(Quat rotation);

    static Footprint footprintOf(const GameObject& vehicle);
    // The nearest place to `near` (its x and z) where a vehicle of `footprint`, level at `heading`, stands
    // on open ground: nothing but terrain and road under it or beside it (no house, rock, tree, gantry,
    // parked trailer or cargo). Its y is the ground's height there. The bodies of `own` are not in the
    // way. None within `searchRadius`.
    static std::optional<Vec3> clearSpot(Vec3 near, Quat heading, const Footprint& footprint,
                                         float searchRadius, std::span<const Rigidbody* const> own = {});
};

} // namespace hb
