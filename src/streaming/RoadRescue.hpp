#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <optional>

namespace hb {

class TruckController;

// Puts the player's truck back on the nearest road, facing along it, when it has left the world: no
// ground under it (off the world's edge), the terrain above it (through the ground), or, in free roam,
// lying on its side. The level goes on; a trailer comes along.
class RoadRescue : public Behaviour {
    HB_BEHAVIOUR(RoadRescue, Behaviour)

public:
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
    };

    HB_FIELD(float, lostSeconds, 0.5f, Range{0, 10}, Unit{"s"});   // out of the world this long
    HB_FIELD(float, onSideSeconds, 5.0f, Range{0, 60}, Unit{"s"}); // on its side this long, in free roam

    // On the centre line of the road nearest to `near`, wheels down, facing along the road the way
    // closest to `heading`; none without a road in the scene.
    static std::optional<Pose> nearestRoad(Vec3 near, Vec3 heading);

    void update() override;

private:
    static bool outOfTheWorld(Vec3 at);
    static void putBack(TruckController& truck, const Pose& pose);

    Vec3 lastInTheWorld_{0.0f}; // where the truck last had ground under it: the road is looked for from there
    bool everInTheWorld_ = false;
    float lostFor_ = 0;
    float onSideFor_ = 0;
};

} // namespace hb
