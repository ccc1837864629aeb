#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

namespace hb {

// Shows its message while the game cannot save progress (a read-only or locked store, one of a newer
// version), and hides it once saving works again. It sits above every page: a win that cannot be
// saved matters most on the win page.
class SaveWarning : public Behaviour {
    HB_BEHAVIOUR(SaveWarning, Behaviour)

public:
    HB_FIELD(Handle<GameObject>, message, {}); // starts hidden in the scene data

    void update() override;
};

} // namespace hb
