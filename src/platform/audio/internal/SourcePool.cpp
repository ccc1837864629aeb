/*
 * Hands out OpenAL sources from a free list and generates a new one only when that list is empty
 * and capacity allows.
 */
#include "platform/audio/internal/SourcePool.hpp"

namespace hb {

SourcePool::SourcePool(std::size_t capacity)
    : capacity_(capacity) {}

ALuint SourcePool::acquire() {
    if (!free_.empty()) {
        const ALuint source = free_.back();
        free_.pop_back();
        return source;
    }
    if (all_.size() >= capacity_) {
        return 0;
    }
    // Drops any earlier error, which would otherwise look like a failure of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    all_.push_back(source);
    return source;
}

void SourcePool::release(ALuint source) {
    if (source == 0) {
        return;
    }
    alSourceStop(source);
    // Must follow the stop: OpenAL refuses to change the buffer of a playing source.
    alSourcei(source, AL_BUFFER, 0);
    free_.push_back(source);
}

void SourcePool::clear() {
    alDeleteSources(static_cast<ALsizei>(all_.size()), all_.data());
    all_.clear();
    free_.clear();
}

} // namespace hb
