#include "ui/DeathPopupScript.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(DeathPopupScript) {}

void DeathPopupScript::onEnable() {
    if (failureText) {
        failureText->text = GameManager::instance().failureReason;
    }
}

} // namespace hb
