/*
 * Reads the stored options once at start and hands each to its scene object, skipping objects that
 * are not assigned.
 */
#include "player/SettingsLoader.hpp"

#include "platform/render/RenderSettings.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "player/Settings.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SettingsLoader) {}

void SettingsLoader::start() {
    const PreferenceStore& store = PreferenceStore::current();
    if (AmbiantSound) {
        if (store.getInt("AmbientSound") == Settings::on) {
            AmbiantSound->play();
        } else {
            AmbiantSound->stop();
        }
    }
    // This only switches off: an overlay the scene left inactive stays inactive with the option
    // on.
    if (overlay && store.getInt("Overlay") != Settings::on) {
        overlay->setActive(false);
    }
    const float viewDistance = store.getFloat("ViewDistance");
    // The comparison is strict: 100 changes nothing, 101 becomes the far plane.
    if (mainCamera && viewDistance > shortestViewDistance) {
        mainCamera->farClipPlane = viewDistance;
    }
    if (RenderSettings* look = RenderSettings::active()) {
        look->fog = store.getInt("Fog") == Settings::on;
    }
}

} // namespace hb
