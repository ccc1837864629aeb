/*
 * Registers the fields of a scene's look with their ranges and units, picks the settings that
 * apply now and repacks the fog fields for drawing. The lookup searches the enabled components on
 * each call, so its answer follows a change of scene with nothing to reset. The fog values are
 * handed out as a copy, so later edits to the component do not reach it.
 */
#include "platform/render/RenderSettings.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/internal/ColorVector.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(RenderSettings) {
    type.field("ambientLight", &RenderSettings::ambientLight);
    type.field("fog", &RenderSettings::fog);
    type.field("fogMode", &RenderSettings::fogMode);
    type.field("fogColor", &RenderSettings::fogColor);
    type.field("fogDensity", &RenderSettings::fogDensity).range(0, 10);
    type.field("fogStartDistance", &RenderSettings::fogStartDistance).unit("m");
    type.field("fogEndDistance", &RenderSettings::fogEndDistance).unit("m");
    type.field("skyZenith", &RenderSettings::skyZenith);
    type.field("skyHorizon", &RenderSettings::skyHorizon);
    type.field("skyGround", &RenderSettings::skyGround);
    type.field("sunSize", &RenderSettings::sunSize).range(0, 90).unit("°");
}

RenderSettings* RenderSettings::active() {
    const std::vector<RenderSettings*>& all = EnabledComponents<RenderSettings>::all();
    if (all.empty()) {
        return nullptr;
    }
    // Without a world this is null; the loop then matches only settings whose object has no scene,
    // and failing that the first enabled one is returned.
    const Scene* scene = World::exists() ? World::current().activeScene() : nullptr;
    for (RenderSettings* settings : all) {
        if (settings->gameObject().scene() == scene) {
            return settings;
        }
    }
    return all.front();
}

FogSettings RenderSettings::fogSettings() const {
    FogSettings settings;
    settings.enabled = fog;
    settings.mode = fogMode;
    settings.colour = rgbOf(fogColor);
    settings.density = fogDensity;
    settings.start = fogStartDistance;
    settings.end = fogEndDistance;
    return settings;
}

} // namespace hb
