#pragma once

#include "platform/ui/Button.hpp"

namespace hb {

// A button that, besides the click on release, runs its click callbacks in every frame it is held,
// so an operation that sets a control flag keeps it set while the finger stays.
class CustomButton : public ui::Button {
    HB_BEHAVIOUR(CustomButton, ui::Button)

public:
    void update() override;
};

} // namespace hb
