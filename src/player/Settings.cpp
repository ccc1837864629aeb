/*
 * Fills the settings page's controls from the preference store when the page starts and writes
 * changes back under the same string keys. The toggle handlers share one coroutine that stores at
 * the end of the frame, while the slider, quality and resolution handlers store at once.
 * SettingsLoader reads "AmbientSound", "Overlay", "ViewDistance" and "Fog" as well, so a key has
 * to be changed in every place that uses it.
 */
#include "player/Settings.hpp"

#include "platform/render/QualitySettings.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Settings) {
    type.method("Set_AmbientSound", &Settings::Set_AmbientSound);
    type.method("SetOverlay", &Settings::SetOverlay);
    type.method("SetFPS", &Settings::SetFPS);
    type.method("SetSunShaft", &Settings::SetSunShaft);
    type.method("SetAmplifyColor", &Settings::SetAmplifyColor);
    type.method("SetFog", &Settings::SetFog);
    type.method("SaveViewDistance", &Settings::SaveViewDistance);
    type.method("SetQualityLevel", &Settings::SetQualityLevel);
    type.method("SetResolution", &Settings::SetResolution);
}

namespace {

// Setting the toggle without notifying keeps its change handler from storing again the value just
// read. Any stored number other than 3 shows as off.
void showStored(const Handle<ui::Toggle>& toggle, const char* key) {
    if (toggle) {
        toggle->setIsOnWithoutNotify(PreferenceStore::current().getInt(key) == Settings::on);
    }
}

} // namespace

void Settings::start() {
    showStored(AmbientSound, "AmbientSound");
    showStored(fog, "Fog");
    showStored(ShowFPS, "ShowFPS");
    showStored(sunShaft, "SunShaft");
    showStored(amplifyColor, "AmplifyColor");
    showStored(Overlay, "Overlay");
    PreferenceStore& store = PreferenceStore::current();
    if (viewDistance) {
        viewDistance->setValueWithoutNotify(store.getFloat("ViewDistance"));
    }
    showQuality(store.getInt("Quality"));
    int resolution = store.getInt("Resolution");
    // A stored 0 becomes 720 and is written back, so the label and the store agree from the first
    // start on.
    if (resolution == 0) {
        resolution = 720;
        store.setInt("Resolution", resolution);
    }
    showResolution(resolution);
}

// Handle and key are taken by value because the coroutine runs on after its caller has returned; a
// reference to the key could dangle by then. The toggle is tested after the wait, since it may be
// gone at the end of the frame.
Routine Settings::storeAtTheEndOfTheFrame(Handle<ui::Toggle> toggle, std::string key) {
    co_await endOfFrame();
    if (toggle) {
        PreferenceStore::current().setInt(key, toggle->isOn() ? on : 0);
    }
}

void Settings::Set_AmbientSound() {
    startRoutine(storeAtTheEndOfTheFrame(AmbientSound, "AmbientSound"));
}

void Settings::SetOverlay() {
    startRoutine(storeAtTheEndOfTheFrame(Overlay, "Overlay"));
}

void Settings::SetFPS() {
    startRoutine(storeAtTheEndOfTheFrame(ShowFPS, "ShowFPS"));
}

void Settings::SetSunShaft() {
    startRoutine(storeAtTheEndOfTheFrame(sunShaft, "SunShaft"));
}

void Settings::SetAmplifyColor() {
    startRoutine(storeAtTheEndOfTheFrame(amplifyColor, "AmplifyColor"));
}

void Settings::SetFog() {
    startRoutine(storeAtTheEndOfTheFrame(fog, "Fog"));
}

void Settings::SaveViewDistance() {
    if (viewDistance) {
        PreferenceStore::current().setFloat("ViewDistance", viewDistance->value());
    }
}

void Settings::SetQualityLevel(int id) {
    PreferenceStore::current().setInt("Quality", id);
    QualitySettings::setQualityLevel(id, false);
    showQuality(id);
}

void Settings::SetResolution(int id) {
    PreferenceStore::current().setInt("Resolution", id);
    showResolution(id);
}

// An index without a label, such as 2, leaves the text as it was, although SetQualityLevel() has
// stored and applied it.
void Settings::showQuality(int quality) {
    const char* label = quality == 0   ? "Fastest"
                        : quality == 3 ? "Good"
                        : quality == 5 ? "Fantastic"
                                       : nullptr;
    if (qualityState && label != nullptr) {
        qualityState->text = label;
    }
}

// As with the quality, a value outside the three leaves the old label standing.
void Settings::showResolution(int resolution) {
    const char* label = resolution == 506    ? "506"
                        : resolution == 720  ? "720P"
                        : resolution == 1080 ? "1080P"
                                             : nullptr;
    if (resolutionState && label != nullptr) {
        resolutionState->text = label;
    }
}

} // namespace hb
