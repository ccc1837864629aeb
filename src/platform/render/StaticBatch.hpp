#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

class GameObject;

// Marks a part of a scene that never moves, such as a showroom with its parked vehicles: on its
// first frame the meshes under its object that differ only in colour become one mesh each (the
// colour goes into the vertices), so the part draws in a few calls instead of one per piece. The
// pieces' own renderers are switched off; their objects stay for whatever finds them by name.
class StaticBatch : public Behaviour {
    HB_BEHAVIOUR(StaticBatch, Behaviour)

public:
    void start() override;

    // Merges what lies under `root` (active, enabled, opaque, lit pieces); returns the number of
    // merged meshes made.
    static int combine(GameObject& root);
};

} // namespace hb
