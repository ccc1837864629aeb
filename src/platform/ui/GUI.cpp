/*
 * Records immediate-mode labels and boxes as commands in one shared list, in call order. Each
 * command carries the style current at the call, and the style persists from one call to the next.
 */
#include "platform/ui/GUI.hpp"

#include "platform/ui/internal/GuiCommands.hpp"

#include <algorithm>

namespace hb::ui {
namespace {
struct Style {
    Color color = Color::white();
    float fontSize = 14.0f;
};
Style& style() {
    static Style s;
    return s;
}
} // namespace

std::vector<GuiCommand>& GuiCommands::list() {
    static std::vector<GuiCommand> commands;
    return commands;
}

void GUI::Label(const Rect& screenRect, std::string_view text) {
    // Text, colour and size are copied into the command, so a later setColor() or setFontSize()
    // leaves it unchanged.
    GuiCommands::list().push_back(
        {GuiCommand::Kind::Label, screenRect, std::string(text), style().color, style().fontSize});
}

void GUI::Box(const Rect& screenRect, std::string_view text) {
    GuiCommands::list().push_back(
        {GuiCommand::Kind::Box, screenRect, std::string(text), style().color, style().fontSize});
}

Color GUI::color() {
    return style().color;
}

void GUI::setColor(Color color) {
    style().color = color;
}

float GUI::fontSize() {
    return style().fontSize;
}

void GUI::setFontSize(float pixels) {
    // Sizes below 1, zero and negative ones included, become 1.
    style().fontSize = std::max(pixels, 1.0f);
}

} // namespace hb::ui
