#pragma once

#include "gameflow/HintLine.hpp"
#include "platform/core/Color.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// A hint text that shows up at full opacity and fades away, hiding itself at 20 % opacity.
class UITextColorChangeScript : public HintLine {
    HB_BEHAVIOUR(UITextColorChangeScript, HintLine)

public:
    static constexpr float hiddenOpacity = 0.2f;

    // Shows the message at full opacity. The text changes when the object is enabled, so a hint that
    // is still showing keeps its old words with the new opacity.
    void setHint(const std::string& message) override;
    // Takes the colour, then shows the message at full opacity whatever alpha the colour carried.
    void setHint(const std::string& message, Color colour) override;

    const std::string& message() const { return hintText; }
    Color colour() const { return textColor; }

    void onEnable() override;
    void update() override;

private:
    void showColour();

    float changeSpeed = 1; // opacity lost per second
    Color textColor;
    Handle<ui::Text> text;
    std::string hintText;
};

} // namespace hb
