#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <string>

namespace hb {

// The two buttons of a plain main menu: a scene by name behind a loading overlay, and quit.
class MainMenu : public Behaviour {
    HB_BEHAVIOUR(MainMenu, Behaviour)

public:
    void LoadLevel(const std::string& name);
    void Exit();

    HB_FIELD(Handle<GameObject>, Loading, {});
};

} // namespace hb
