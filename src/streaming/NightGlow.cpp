/*
 * Decides once, at start, whether a lamp stays lit: in a bright scene it disables the light and
 * blacks out the glass, and later changes of ambient light are not followed.
 */
#include "streaming/NightGlow.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "streaming/LightShaft.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(NightGlow) {}

void NightGlow::start() {
    const RenderSettings* look = RenderSettings::active();
    // Half darkness is an ambient brightness of 0.275. Without render settings the lamp stays lit.
    if (look == nullptr || LightShaft::darkness(look->ambientLight) >= 0.5f) {
        return;
    }
    if (Light* light = getComponent<Light>()) {
        light->setEnabled(false);
    }
    if (MeshRenderer* glass = getComponent<MeshRenderer>()) {
        glass->material.emission = glm::vec3(0.0f);
    }
}

} // namespace hb
