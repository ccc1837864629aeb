/*
 * Maps a quality mode to render settings and remembers it in two places: its name in the
 * preference store and the mode last applied in the game core. The parameterless
 * setQualitySettings applies the stored mode or settles on the default; the overload with a mode
 * applies and stores a new choice. Render settings change only in apply, which does nothing when
 * the mode is already in effect.
 */
#include "player/QualityManager.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "services/NativeController.hpp"

namespace hb {

QualityManager::QualityMode& QualityManager::appliedMode() {
    return GameCore::current().get<Applied>()._currentMode;
}

std::string QualityManager::nameOf(QualityMode mode) {
    return std::string(enumName(mode));
}

QualityManager::QualityMode QualityManager::currentMode() {
    PreferenceStore& store = PreferenceStore::current();
    const PreferenceValue* stored = store.find(storeKey);
    if (stored == nullptr) {
        return defaultMode;
    }
    const std::string* name = std::get_if<std::string>(stored);
    QualityMode mode = defaultMode;
    if (name && enumFromName(*name, mode)) {
        return mode;
    }
    // A value of another type leaves name null, so the message then tells its type instead.
    store.reject(storeKey, name ? "holds the unknown mode \"" + *name + "\""
                                : "holds a " + std::string(typeName(typeOf(*stored))) + ", not a mode name");
    return defaultMode;
}

// Only records the mode; it does not touch the render settings.
void QualityManager::setCurrentMode(QualityMode mode) {
    appliedMode() = mode;
    PreferenceStore::current().setString(storeKey, nameOf(mode));
}

void QualityManager::setQualitySettings() {
    const QualityMode mode = currentMode();
    NativeController::trackEvent("quality " + nameOf(mode));
    // A stored name stays as it is, also one this version does not know.
    if (PreferenceStore::current().hasKey(storeKey)) {
        apply(mode);
    } else {
        setQualitySettings(mode);
    }
}

int QualityManager::lookOf(QualityMode mode) {
    switch (mode) {
    case QualityMode::LOW:
        return 1;
    case QualityMode::NORMAL:
        return 2;
    case QualityMode::HIGH:
        return 3;
    case QualityMode::VERY_HIGH:
        return 4;
    // NONE has no look of its own, so the level in force is kept.
    case QualityMode::NONE:
        break;
    }
    return QualitySettings::qualityLevel();
}

void QualityManager::setQualitySettings(QualityMode mode) {
    if (mode == appliedMode()) {
        return;
    }
    // apply must come first: setCurrentMode records the mode as applied, and apply would then
    // return early and leave the render settings unchanged.
    apply(mode);
    setCurrentMode(mode);
}

void QualityManager::apply(QualityMode mode) {
    if (mode == appliedMode()) {
        return;
    }
    appliedMode() = mode;
    // NONE is recorded as applied but leaves the picture as it is.
    if (mode != QualityMode::NONE) {
        using Filtering = RenderQuality::AnisotropicFiltering;
        // The mode's look (picture resolution, sun shadows, smoothed edges, water, clouds, wind), then
        // the switches every mode sets: no multisampling, the mode's texture filtering.
        QualitySettings::setQualityLevel(lookOf(mode), false);
        QualitySettings::setAntiAliasing(0);
        QualitySettings::setAnisotropicFiltering(mode == QualityMode::LOW      ? Filtering::Off
                                                 : mode == QualityMode::NORMAL ? Filtering::PerTexture
                                                                               : Filtering::Forced);
    }
}

} // namespace hb
