/*
 * Calls press in each update for as long as isPressed holds.
 */
#include "controls/CustomButton.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(CustomButton) {}

void CustomButton::update() {
    if (isPressed()) {
        press();
    }
}

} // namespace hb
