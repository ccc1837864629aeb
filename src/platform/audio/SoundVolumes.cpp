/*
 * Holds the master and group volumes in one program-wide struct and pushes changes to the living
 * voices. The setters store the new value before calling applyVolumesToAll(), because each voice
 * reads it back through gain().
 */
#include "platform/audio/SoundVolumes.hpp"

#include "platform/audio/AudioVoice.hpp"

#include <algorithm>
#include <array>

namespace hb {
namespace {

struct Volumes {
    float master = 1.0f;
    // Indexed by the enumerator's value, Effects at 0 and Music at 1; another group would need
    // another slot.
    std::array<float, 2> groups{1.0f, 1.0f};
};

Volumes& volumes() {
    static Volumes current;
    return current;
}

} // namespace

float SoundVolumes::master() {
    return volumes().master;
}

float SoundVolumes::of(SoundGroup group) {
    return volumes().groups[static_cast<std::size_t>(group)];
}

void SoundVolumes::setMaster(float volume) {
    volumes().master = std::clamp(volume, 0.0f, 1.0f);
    AudioVoice::applyVolumesToAll();
}

void SoundVolumes::set(SoundGroup group, float volume) {
    volumes().groups[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    AudioVoice::applyVolumesToAll();
}

float SoundVolumes::gain(SoundGroup group) {
    return master() * of(group);
}

} // namespace hb
