#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"

#include <string>

namespace hb {

// A line of the driving UI that shows a message for a while: the level controller's job messages and
// the level description. The UI's fading hint text builds on it.
class HintLine : public Behaviour {
    HB_BEHAVIOUR(HintLine, Behaviour)

public:
    // Shows the message in the line's current colour.
    virtual void setHint(const std::string& message) = 0;
    virtual void setHint(const std::string& message, Color colour) = 0;
};

} // namespace hb
