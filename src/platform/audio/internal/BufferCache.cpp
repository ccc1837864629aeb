/*
 * Maps each clip's sample data to an OpenAL buffer, uploading on first request. The keys are weak
 * pointers, so the cache does not keep samples alive itself. Buffers whose data has expired are
 * deleted only on a miss, just before the new upload.
 */
#include "platform/audio/internal/BufferCache.hpp"

#include "platform/core/Log.hpp"

namespace hb {

ALuint BufferCache::bufferFor(const AudioClip& clip) {
    const ClipKey key = clip.data_;
    if (const auto found = buffers_.find(key); found != buffers_.end()) {
        return found->second;
    }
    dropUnused();
    const ALuint buffer = upload(clip);
    // A failed upload is stored as 0 as well, so the clip is not tried again while its data lives.
    buffers_.emplace(key, buffer);
    return buffer;
}

void BufferCache::clear() {
    for (const auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    buffers_.clear();
}

ALuint BufferCache::upload(const AudioClip& clip) {
    // Clears an error left by earlier calls, which the check below would otherwise blame on this
    // clip.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto samples = clip.samples();
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip.frequency());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::error("Audio clip \"" + clip.name() + "\": the audio device refused its samples (OpenAL error " +
                   std::to_string(error) + ")");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void BufferCache::dropUnused() {
    std::erase_if(buffers_, [](const auto& entry) {
        if (!entry.first.expired()) {
            return false;
        }
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

} // namespace hb
