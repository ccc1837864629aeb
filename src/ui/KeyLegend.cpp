/*
 * Joins the actions and their keys into one line, in the order of the table below, with a bullet
 * between entries. Actions without a key are left out, except pause, which Escape always serves.
 */
#include "ui/KeyLegend.hpp"

#include <array>
#include <utility>

namespace hb {

namespace {

constexpr std::array<std::pair<InputAction, const char*>, 11> legend{{
    {InputAction::Gas, "gas"},
    {InputAction::Reverse, "reverse"},
    {InputAction::Left, "left"},
    {InputAction::Right, "right"},
    {InputAction::Brake, "brake"},
    {InputAction::Horn, "horn"},
    {InputAction::Lights, "lights"},
    {InputAction::Camera, "camera"},
    {InputAction::Reset, "reset"},
    {InputAction::Map, "map"},
    {InputAction::Pause, "pause"},
}};

} // namespace

std::string KeyLegend::describe(const InputBindings& bindings) {
    std::string line;
    for (const auto& [action, name] : legend) {
        const std::optional<Key> key = bindings.key(action);
        if (!key && action != InputAction::Pause) {
            continue;
        }
        if (!line.empty()) {
            line += "  \u2022  ";
        }
        // No line break inside an entry.
        line += name;
        line += "\u00a0";
        if (key) {
            line += keyName(*key);
        }
        // With pause on P the entry reads "pause P / Esc"; with no key bound it reads "pause Esc".
        if (action == InputAction::Pause) {
            line += key ? "\u00a0/\u00a0Esc" : "Esc";
        }
    }
    return line;
}

} // namespace hb
