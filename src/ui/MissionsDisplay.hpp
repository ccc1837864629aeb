#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "ui/MissionObject.hpp"

#include <vector>

namespace hb {

// The mission map's tile list: one copy of the template tile per catalogue level, in level order,
// laid out in rows of `columns` tiles from the top left of its own rectangle, which then takes the
// height of the rows.
class MissionsDisplay : public Behaviour {
    HB_BEHAVIOUR(MissionsDisplay, Behaviour)

public:
    void start() override;

    HB_FIELD(Handle<MissionObject>, original, {});
    HB_FIELD(int, columns, 4, Range{1, 16});
    HB_FIELD(Vec2, cellSize, Vec2(280.0f, 230.0f), Unit{"px"}); // a tile's place, gap included

    std::vector<Handle<MissionObject>> missions;

private:
    void scrollToTheLevelAfterThePlayedOne(int rows);
};

} // namespace hb
