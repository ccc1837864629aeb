#pragma once

#include <glm/vec3.hpp>

namespace hb {

class AudioContext;

// The ears of the scene: where sounds are heard from, and the master volume. One per device.
// Values are in game axes; they are kept even while the device is silent or closed.
class AudioListener {
public:
    explicit AudioListener(AudioContext* context);

    void setPosition(glm::vec3 position);
    glm::vec3 position() const { return position_; }
    // Forward and up need not be normalised; they must not be parallel.
    void setOrientation(glm::vec3 forward, glm::vec3 up);
    glm::vec3 forward() const { return forward_; }
    glm::vec3 up() const { return up_; }
    // Master volume 0..1 (clamped), applied to every voice.
    void setVolume(float volume);
    float volume() const { return volume_; }

private:
    AudioContext* context_;
    glm::vec3 position_{0.0f};
    glm::vec3 forward_{0.0f, 0.0f, 1.0f};
    glm::vec3 up_{0.0f, 1.0f, 0.0f};
    float volume_ = 1.0f;
};

} // namespace hb
