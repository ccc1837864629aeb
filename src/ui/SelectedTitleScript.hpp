#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// A 3D text with the selected vehicle's name, refreshed each time it is shown.
class SelectedTitleScript : public Behaviour {
    HB_BEHAVIOUR(SelectedTitleScript, Behaviour)

public:
    void onEnable() override;
};

} // namespace hb
