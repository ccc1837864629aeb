/*
 * Passes a given target on to the listed light shafts, stepping over handles that hold no shaft.
 */
#include "streaming/LightManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LightManager) {}

void LightManager::start() {
    target = mainCameraTransform();
}

void LightManager::SetTarget(Handle<Transform> val) {
    for (Handle<LightShaft>& shaft : lighShaft) {
        if (shaft) {
            shaft->target = val;
        }
    }
}

} // namespace hb
