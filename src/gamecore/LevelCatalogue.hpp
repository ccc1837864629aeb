#pragma once

#include "gamecore/Level.hpp"
#include "platform/core/Behaviour.hpp"

#include <vector>

namespace hb {

// The component of the "Levels" resource file that carries the catalogue's records in play order.
class LevelCatalogue : public Behaviour {
    HB_BEHAVIOUR(LevelCatalogue, Behaviour)

public:
    HB_FIELD(std::vector<Level>, levels, {});
};

} // namespace hb
