/*
 * Lets one enabled component at a time steer the device's listener, tracked by the static handle
 * active_. Leadership is claimed in onEnable, given up in onDisable, and picked up again in
 * lateUpdate by whichever waiting component runs first.
 */
#include "platform/audio/AudioListenerComponent.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(AudioListenerComponent) {}

Handle<AudioListenerComponent> AudioListenerComponent::active_;

void AudioListenerComponent::onEnable() {
    if (active_ && active_.get() != this) {
        Log::warning("\"" + gameObject().name() + "\" has a second audio listener; \"" +
                     active_->gameObject().name() + "\" keeps the listener");
        return;
    }
    active_ = this;
    moveListener();
}

void AudioListenerComponent::lateUpdate() {
    if (!active_) {
        active_ = this; // the leader was disabled or destroyed
    }
    if (active_.get() == this) {
        moveListener();
    }
}

void AudioListenerComponent::onDisable() {
    if (active_.get() == this) {
        active_.reset();
    }
}

void AudioListenerComponent::moveListener() {
    // The device is looked up on each call, so one opened later gets the pose at the next
    // lateUpdate.
    if (AudioDevice* device = AudioDevice::current()) {
        const Transform& t = transform();
        device->listener().setPosition(t.position());
        device->listener().setOrientation(t.forward(), t.up());
    }
}

} // namespace hb
