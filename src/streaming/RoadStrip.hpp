#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <vector>

namespace hb {

// A strip of road along a line of points: builds one mesh from them and gives it to the renderer
// and to the mesh collider on the same object, so what the wheels touch is what the player sees.
class RoadStrip : public Behaviour {
    HB_BEHAVIOUR(RoadStrip, Behaviour)

public:
    HB_FIELD(std::vector<Vec3>, points, {}); // the centre line, in the object's local space
    HB_FIELD(float, width, 8.0f, Range{0.5, 50}, Unit{"m"});
    HB_FIELD(float, textureLength, 8.0f, Range{0.1, 1000},
             Unit{"m"}); // of road per repeat of the texture along it

    void awake() override;
};

} // namespace hb
