#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

namespace hb {

class Level;
class MissionContainerScript;

// On "Missions" in the driving scene: keeps the course of the level being played and removes the
// others, or all of them in free roam.
class MissionManager : public Behaviour {
    HB_BEHAVIOUR(MissionManager, Behaviour)

public:
    void SetAsFreeLevel();
    void SetLevel(int levelId);
    void SetLevel(const Level& level);

private:
    std::vector<MissionContainerScript*> containers() const;
};

} // namespace hb
