#include "streaming/LightShaft.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LightShaft) {}

Transform* mainCameraTransform() {
    GameObject* camera = GameObject::find("Main Camera");
    return camera ? &camera->transform() : nullptr;
}

void LightShaft::start() {
    if (!target) {
        target = mainCameraTransform();
    }
}

} // namespace hb
