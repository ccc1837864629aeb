#pragma once

#include "platform/audio/AudioClip.hpp"

#include <AL/al.h>
#include <map>
#include <memory>

namespace hb {

// The OpenAL buffers of one device, one per clip played there. A buffer lives as long as some
// copy of its clip does: voices keep the clips they play, so a freed buffer is never attached
// to a source. The context must be current for every call.
class BufferCache {
public:
    // The clip's buffer, uploaded on first use; 0 if the upload failed (logged once per clip).
    ALuint bufferFor(const AudioClip& clip);
    // Deletes every buffer.
    void clear();

private:
    using ClipKey = std::weak_ptr<const AudioClip::Data>;

    ALuint upload(const AudioClip& clip);
    void dropUnused();

    std::map<ClipKey, ALuint, std::owner_less<ClipKey>> buffers_;
};

} // namespace hb
