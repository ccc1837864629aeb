#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>
#include <string_view>

namespace hb {

// An on-screen log for trying the game on a device: Log() collects lines for the whole run, and a
// Debuger in a scene draws them at the top left while its guiMode is on (off by default; the
// developer overlay's inspector switches it).
class Debuger : public Behaviour {
    HB_BEHAVIOUR(Debuger, Behaviour)

public:
    // Appends a line break and the line; nothing is ever removed.
    static void Log(std::string_view log);
    static const std::string& collected();

    void onGui() override;

    HB_FIELD(bool, guiMode, false);
};

} // namespace hb
