/*
 * Feeds the control state's reverse value to the inherited pedal animation.
 */
#include "controls/ReversePedalScript.hpp"

#include "controls/InputManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ReversePedalScript) {}

float ReversePedalScript::axis() const {
    return InputManager::controls().reverse;
}

} // namespace hb
