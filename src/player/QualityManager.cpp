#include "player/QualityManager.hpp"

#include "platform/render/QualitySettings.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "services/NativeController.hpp"

namespace hb {

std::string QualityManager::nameOf(QualityMode mode) {
    return std::string(enumName(mode));
}

QualityManager::QualityMode QualityManager::currentMode() {
    const std::string stored = PreferenceStore::current().getString(storeKey, nameOf(defaultMode));
    QualityMode mode = defaultMode;
    return enumFromName(stored, mode) ? mode : defaultMode;
}

void QualityManager::setCurrentMode(QualityMode mode) {
    _currentMode = mode;
    PreferenceStore::current().setString(storeKey, nameOf(mode));
}

void QualityManager::setQualitySettings() {
    NativeController::trackEvent("quality " + nameOf(currentMode()));
    setQualitySettings(currentMode());
}

void QualityManager::setQualitySettings(QualityMode mode) {
    if (mode == _currentMode) {
        return;
    }
    if (mode != QualityMode::NONE) {
        using Filtering = RenderQuality::AnisotropicFiltering;
        QualitySettings::setAntiAliasing(0);
        QualitySettings::setShadows(false);
        QualitySettings::setAnisotropicFiltering(mode == QualityMode::LOW      ? Filtering::Off
                                                 : mode == QualityMode::NORMAL ? Filtering::PerTexture
                                                                               : Filtering::Forced);
    }
    setCurrentMode(mode);
}

} // namespace hb
