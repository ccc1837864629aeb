/*
 * Passes a scene object's sound requests to one AudioVoice and copies the object's position into
 * it. The position is refreshed before each start and again in lateUpdate. A clip named in the
 * scene data has to be loaded by awake before onEnable can play it.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(AudioSource) {
    type.method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause)
        .method("unpause", &AudioSource::unpause);
}

void AudioSource::play() {
    followTransform();
    voice_.play();
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    followTransform();
    voice_.playOneShot(clip, volumeScale);
}

void AudioSource::setSpatial(bool spatial) {
    voice_.setSpatial(spatial);
    // Runs after the voice has changed mode, because followTransform does nothing while the voice
    // is 2D.
    followTransform();
}

void AudioSource::awake() {
    if (clipFile.empty()) {
        return;
    }
    if (const auto file = resolveAssetPath(AssetFolder::path(), clipFile.path)) {
        setClip(AudioClip::load(*file));
        setLoop(loopClip);
    }
}

void AudioSource::onEnable() {
    if (playOnAwake) {
        play();
    }
}

void AudioSource::lateUpdate() {
    followTransform();
}

void AudioSource::onDisable() {
    voice_.stop();
}

void AudioSource::followTransform() {
    if (voice_.spatial()) {
        voice_.setPosition(transform().position());
    }
}

} // namespace hb
