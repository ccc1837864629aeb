#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// Why the level was lost, shown each time the death page opens: what happened in a player's words,
// and the game's own reason under it.
class DeathPopupScript : public Behaviour {
    HB_BEHAVIOUR(DeathPopupScript, Behaviour)

public:
    void onEnable() override;

    HB_FIELD(Handle<ui::Text>, failureText, {});
    HB_FIELD(Handle<ui::Text>, storyText, {}); // optional
};

} // namespace hb
