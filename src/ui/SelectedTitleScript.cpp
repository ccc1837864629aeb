/*
 * Copies the selected vehicle's name into this object's TextMesh on enabling; a selection made
 * while it stays enabled shows at the next enabling.
 */
#include "ui/SelectedTitleScript.hpp"

#include "gamecore/Registry.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/TextMesh.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SelectedTitleScript) {}

void SelectedTitleScript::onEnable() {
    if (TextMesh* title = getComponent<TextMesh>()) {
        title->text = Registry::getSelectedVehicle();
    }
}

} // namespace hb
