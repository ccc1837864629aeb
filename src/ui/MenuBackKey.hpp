#pragma once

#include "ui/MenuController.hpp"

namespace hb {

// In the menu scene: the back key goes one page back (MenuUI::goBack), and on the home page asks
// whether to quit.
class MenuBackKey : public MenuController<MenuBackKey> {
    HB_BEHAVIOUR(MenuBackKey, Behaviour)

public:
    void update() override { backButtonHandler(); }
    void backButtonPressed() override;
};

} // namespace hb
