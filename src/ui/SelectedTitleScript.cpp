#include "ui/SelectedTitleScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/TextMesh.hpp"
#include "player/Registry.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SelectedTitleScript) {}

void SelectedTitleScript::onEnable() {
    if (TextMesh* title = getComponent<TextMesh>()) {
        title->text = Registry::getSelectedVehicle();
    }
}

} // namespace hb
