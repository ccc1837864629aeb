#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"

#include <string>

namespace hb {

// A hint text that shows up at full opacity and fades away.
class UITextColorChangeScript : public Behaviour {
    HB_BEHAVIOUR(UITextColorChangeScript, Behaviour)

public:
    // Shows the message at full opacity.
    void setHint(const std::string& message);
    // Takes the colour, then shows the message at full opacity whatever alpha the colour carried.
    void setHint(const std::string& message, Color colour);

    const std::string& message() const { return hintText; }
    Color colour() const { return textColor; }

private:
    Color textColor;
    std::string hintText;
};

} // namespace hb
