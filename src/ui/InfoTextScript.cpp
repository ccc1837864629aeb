/*
 * Compares the game manager's info line with the last one seen at each update and writes to the
 * text mesh only on a change.
 */
#include "ui/InfoTextScript.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(InfoTextScript) {}

void InfoTextScript::start() {
    textMesh = getComponent<TextMesh>();
}

void InfoTextScript::update() {
    const std::string& gameInfo = GameManager::instance().gameInfo;
    if (gameInfo == info) {
        return;
    }
    info = gameInfo;
    if (textMesh) {
        textMesh->text = info;
    }
}

} // namespace hb
