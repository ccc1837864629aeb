#include "ui/DeathPopupScript.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(DeathPopupScript) {
    type.field("failureText", &DeathPopupScript::failureText);
}

void DeathPopupScript::onEnable() {
    if (failureText) {
        failureText->text = GameManager::instance().failureReason;
    }
}

} // namespace hb
