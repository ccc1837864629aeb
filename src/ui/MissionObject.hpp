#pragma once

#include "gamecore/Level.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "ui/StateSwitcher.hpp"

#include <memory>
#include <vector>

namespace hb {

// One tile of the mission map: the level's name, its game type and the stars earned, or "Locked"
// while the level before it has no star. Tapping an open tile starts the level.
class MissionObject : public Behaviour {
    HB_BEHAVIOUR(MissionObject, Behaviour)

public:
    void start() override;
    void setup();
    void startMission();
    // Level 0 never; a later level until the one before it earned a star (or every level is open).
    bool isLocked() const;

    HB_FIELD(int, levelId, 0, Range{0, 1000});
    HB_FIELD(Handle<StateSwitcher>, stateSwitcher, {});
    HB_FIELD(std::vector<Handle<GameObject>>, stars, {});
    HB_FIELD(Handle<ui::Text>, name, {});

private:
    std::shared_ptr<Level> level;
};

} // namespace hb
