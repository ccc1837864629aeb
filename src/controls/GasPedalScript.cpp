/*
 * Feeds the pedal graphic from the forward axis, which InputManager::update sets to 0 or 1.
 */
#include "controls/GasPedalScript.hpp"

#include "controls/InputManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GasPedalScript) {}

float GasPedalScript::axis() const {
    return InputManager::controls().forward;
}

} // namespace hb
