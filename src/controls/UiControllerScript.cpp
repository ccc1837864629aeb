/*
 * Lets button callbacks write requests straight into the shared control state, with the methods
 * registered by name on the behaviour type. Apart from the headlight toggle they store true, so
 * repeating a call before the flag is cleared changes nothing.
 */
#include "controls/UiControllerScript.hpp"

#include "controls/InputManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(UiControllerScript) {
    type.method("refresh", &UiControllerScript::refresh);
    type.method("reverse", &UiControllerScript::reverse);
    type.method("frontLight", &UiControllerScript::frontLight);
    type.method("switchCamera", &UiControllerScript::switchCamera);
    type.method("gasPedal", &UiControllerScript::gasPedal);
    type.method("rollRight", &UiControllerScript::rollRight);
    type.method("rollLeft", &UiControllerScript::rollLeft);
}

void UiControllerScript::refresh() {
    InputManager::controls().refresh = true;
}

void UiControllerScript::reverse() {
    // This is the boolean request, not the float `reverse` that ReversePedalScript shows.
    InputManager::controls().reversePedal = true;
}

void UiControllerScript::frontLight() {
    // Inverts the shared value rather than a copy kept here, so it follows whatever another input
    // source last set.
    InputManager::controls().frontLights = !InputManager::controls().frontLights;
}

void UiControllerScript::switchCamera() {
    InputManager::controls().switchCamera = true;
}

void UiControllerScript::gasPedal() {
    InputManager::controls().gasPedal = true;
}

void UiControllerScript::rollRight() {
    InputManager::controls().rightButton = true;
}

void UiControllerScript::rollLeft() {
    InputManager::controls().leftButton = true;
}

} // namespace hb
