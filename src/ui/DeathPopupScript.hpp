#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// Why the level was lost, shown each time the death page opens.
class DeathPopupScript : public Behaviour {
    HB_BEHAVIOUR(DeathPopupScript, Behaviour)

public:
    void onEnable() override;

    HB_FIELD(Handle<ui::Text>, failureText, {});
};

} // namespace hb
