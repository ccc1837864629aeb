/*
 * Copies the failure reason into the texts on enabling, so it has to be set before the page opens.
 */
#include "ui/DeathPopupScript.hpp"

#include "gameflow/GameManager.hpp"
#include "ui/FailureStory.hpp"
#include "ui/GameMenuManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(DeathPopupScript) {}

void DeathPopupScript::onEnable() {
    const std::string& reason = GameManager::instance().failureReason;
    if (failureText) {
        failureText->text = reason;
    }
    if (storyText) {
        const GameMenuManager* menus = GameMenuManager::instance();
        // Without a menu manager, the reason alone decides.
        storyText->text = FailureStory::tell(reason, menus != nullptr && menus->truckWentIntoWater());
    }
}

} // namespace hb
