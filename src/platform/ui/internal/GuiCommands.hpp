#pragma once

#include "platform/core/Color.hpp"
#include "platform/ui/Rect.hpp"

#include <string>
#include <vector>

namespace hb::ui {

// What the GUI calls of a frame asked to draw, in call order, until the UI system draws and clears it.
struct GuiCommand {
    enum class Kind { Label, Box };
    Kind kind;
    Rect rect; // screen pixels from the top left
    std::string text;
    Color color;
    float fontSize;
};

class GuiCommands {
public:
    static std::vector<GuiCommand>& list();
};

} // namespace hb::ui
