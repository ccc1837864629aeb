#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

#include <string>

namespace hb {

// The settings page's visual and sound options: it shows the stored values when the page starts and
// writes each change to the store. On/off options are stored as 3 (on) and 0 (off). The driving
// scenes apply them when they start (SettingsLoader); the quality preset changes at once.
class Settings : public Behaviour {
    HB_BEHAVIOUR(Settings, Behaviour)

public:
    void start() override;

    // Bound to the toggles' changes: each stores its toggle's state as it stands at the end of the
    // frame, so that two switches in one frame store the last.
    void Set_AmbientSound();
    void SetOverlay();
    void SetFPS();
    void SetSunShaft();
    void SetAmplifyColor();
    void SetFog();
    void SaveViewDistance();
    // An engine quality preset index (0 "Fastest", 3 "Good", 5 "Fantastic").
    void SetQualityLevel(int id);
    // 506, 720 or 1080: stored and shown only.
    void SetResolution(int id);

    HB_FIELD(Handle<ui::Toggle>, AmbientSound, {});
    HB_FIELD(Handle<ui::Toggle>, Overlay, {});
    HB_FIELD(Handle<ui::Toggle>, ShowFPS, {});
    HB_FIELD(Handle<ui::Toggle>, sunShaft, {});
    HB_FIELD(Handle<ui::Toggle>, amplifyColor, {});
    HB_FIELD(Handle<ui::Toggle>, fog, {});
    HB_FIELD(Handle<ui::Text>, resolutionState, {});
    HB_FIELD(Handle<ui::Text>, qualityState, {});
    HB_FIELD(Handle<ui::Slider>, viewDistance, {});

    static constexpr int on = 3;

private:
    Routine storeAtTheEndOfTheFrame(Handle<ui::Toggle> toggle, std::string key);
    void showQuality(int quality);
    void showResolution(int resolution);
};

} // namespace hb
