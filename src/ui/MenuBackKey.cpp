/*
 * Lets the base log the back press, then passes it to the live MenuUI, if any.
 */
#include "ui/MenuBackKey.hpp"

#include "ui/MenuUI.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MenuBackKey) {}

void MenuBackKey::backButtonPressed() {
    MenuController::backButtonPressed();
    if (MenuUI* menu = MenuUI::instance()) {
        menu->goBack();
    }
}

} // namespace hb
