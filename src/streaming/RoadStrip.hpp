#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <vector>

namespace hb {

// A strip of road along a line of points: builds one mesh from them and gives it to the renderer
// and to the mesh collider on the same object, so what the wheels touch is what the player sees.
// Beside the carriageway, shoulders slope down into the ground, so that the road has no edge standing
// above it. A line whose last point is its first makes a loop without a seam.
class RoadStrip : public Behaviour {
    HB_BEHAVIOUR(RoadStrip, Behaviour)

public:
    HB_FIELD(std::vector<Vec3>, points, {});                 // the centre line, in the object's local space
    HB_FIELD(float, width, 8.0f, Range{0.5, 50}, Unit{"m"}); // of carriageway
    HB_FIELD(float, shoulderWidth, 0.0f, Range{0, 20}, Unit{"m"}); // each side
    // How far the shoulders' outer edges lie under the carriageway.
    HB_FIELD(float, shoulderDrop, 0.3f, Range{0, 5}, Unit{"m"});
    // Of road per repeat of the texture along it; the texture spans the shoulders across.
    HB_FIELD(float, textureLength, 8.0f, Range{0.1, 1000}, Unit{"m"});

    void awake() override;
};

} // namespace hb
