#pragma once

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"

namespace hb {

// In a driving scene: applies the settings page's ambient sound, overlay, view distance and fog when
// the scene starts.
class SettingsLoader : public Behaviour {
    HB_BEHAVIOUR(SettingsLoader, Behaviour)

public:
    void start() override;

    HB_FIELD(Handle<AudioSource>, AmbiantSound, {});
    HB_FIELD(Handle<GameObject>, overlay, {});
    HB_FIELD(Handle<Camera>, mainCamera, {});

    // A stored view distance at or below this leaves the camera as the scene made it.
    static constexpr float shortestViewDistance = 100.0f;
};

} // namespace hb
