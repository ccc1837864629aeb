#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

#include <vector>

namespace hb {

class GameObject;

// The world's edge: a solid, unseen wall along every outer side of the loaded sections, built from
// their terrains' extents, with a timber fence along its inner face to show it. When a section streams in,
// the wall between it and its neighbours goes; when it leaves, the wall comes back. A truck hitting it is
// stopped, not wrecked.
class WorldBorder : public Behaviour {
    HB_BEHAVIOUR(WorldBorder, Behaviour)

public:
    HB_FIELD(float, thickness, 6.0f, Range{0.5, 100}, Unit{"m"});
    HB_FIELD(float, headroom, 40.0f, Range{0, 1000}, Unit{"m"}); // above the highest ground, below the lowest

    // A section came or went: the walls are built again before the next physics step. The first
    // section to come makes the border.
    static void sectionsChanged(bool sectionCame);

    void fixedUpdate() override;

private:
    void rebuild();

    bool outdated_ = true;
    std::vector<Handle<GameObject>> built_; // the walls and their fences
};

} // namespace hb
