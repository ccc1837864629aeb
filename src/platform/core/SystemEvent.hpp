#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace hb {

// One event of the system's queue, as the window takes it and hands it on to its listeners (the
// input system, the developer overlay, the screenshot key). It carries the system layer's own event
// (SDL's) whole, because the overlay's GUI library reads that type; only the sources of the platform
// libraries that wrap the system layer open it, so no public header and nothing above the platform
// needs the system layer's headers: game code passes the event on untouched.
class SystemEvent {
public:
    static constexpr std::size_t size = 56;

    template <class Native>
    static SystemEvent of(const Native& native) {
        SystemEvent event;
        event.bytes_ = std::bit_cast<Bytes>(native);
        return event;
    }

    template <class Native>
    Native as() const {
        return std::bit_cast<Native>(bytes_);
    }

private:
    using Bytes = std::array<std::byte, size>;
    alignas(8) Bytes bytes_{};
};

} // namespace hb
