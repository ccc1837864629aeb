#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <vector>

namespace hb {

// In a level scene that holds several layouts: shows the one chosen on the level list ("LevelID") and
// moves it to the scene's root. Does nothing in a scene whose name contains "Menu" or "Garage".
class LevelLoader : public Behaviour {
    HB_BEHAVIOUR(LevelLoader, Behaviour)

public:
    void start() override;

    HB_FIELD(std::vector<Handle<GameObject>>, Levels, {});
};

} // namespace hb
