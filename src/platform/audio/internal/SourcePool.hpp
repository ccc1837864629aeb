#pragma once

#include <AL/al.h>
#include <cstddef>
#include <vector>

namespace hb {

// The OpenAL sources of one context. Sources are made on demand up to a fixed capacity and
// reused after release, so the number of sources never grows with the number of sounds played.
// The context must be current for every call.
class SourcePool {
public:
    explicit SourcePool(std::size_t capacity);

    // A stopped source with no buffer, or 0 when every source is in use.
    ALuint acquire();
    void release(ALuint source);
    std::size_t inUse() const { return all_.size() - free_.size(); }
    // Deletes every source; released or not.
    void clear();

private:
    std::size_t capacity_;
    std::vector<ALuint> all_;
    std::vector<ALuint> free_;
};

} // namespace hb
