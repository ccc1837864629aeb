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
    InputManager::refresh = true;
}

void UiControllerScript::reverse() {
    InputManager::reversePedal = true;
}

void UiControllerScript::frontLight() {
    InputManager::frontLights = !InputManager::frontLights;
}

void UiControllerScript::switchCamera() {
    InputManager::switchCamera = true;
}

void UiControllerScript::gasPedal() {
    InputManager::gasPedal = true;
}

void UiControllerScript::rollRight() {
    InputManager::rightButton = true;
}

void UiControllerScript::rollLeft() {
    InputManager::leftButton = true;
}

} // namespace hb
