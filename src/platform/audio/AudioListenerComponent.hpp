#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

namespace hb {

// Puts the device's listener (AudioListener) on a scene object: every frame the listener takes
// the object's position and orientation. There is one listener, so only the first enabled
// component leads it; another one is reported and ignored until the first is disabled.
class AudioListenerComponent : public Behaviour {
    HB_BEHAVIOUR(AudioListenerComponent, Behaviour)

public:
    // The component that leads the listener, or null.
    static AudioListenerComponent* active() { return active_.get(); }

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    void moveListener();

    static Handle<AudioListenerComponent> active_;
};

} // namespace hb
