/*
 * Converts keys to their text names and back. Letters, digits and function keys get their names by
 * arithmetic on their place in the enumeration, the others from a table. The way back has no table
 * of its own: it generates the name of one key after another and compares, so both directions
 * agree.
 */
#include "platform/input/Key.hpp"

#include "platform/input/internal/NameMatch.hpp"

#include <array>

namespace hb {
namespace {

struct NamedKey {
    Key key;
    const char* name;
};

constexpr std::array<NamedKey, 13> namedKeys{{
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::Shift, "Shift"},
    {Key::Ctrl, "Ctrl"},
    {Key::Alt, "Alt"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Back, "Back"},
}};

int offset(Key key, Key first) {
    return static_cast<int>(key) - static_cast<int>(first);
}

} // namespace

std::string keyName(Key key) {
    // The range tests rely on A..Z, Digit0..Digit9 and F1..F12 each being unbroken and in order in
    // Key. F12 lies 11 past F1, which gives "F12".
    if (key >= Key::A && key <= Key::Z) {
        return std::string(1, static_cast<char>('A' + offset(key, Key::A)));
    }
    if (key >= Key::Digit0 && key <= Key::Digit9) {
        return std::string(1, static_cast<char>('0' + offset(key, Key::Digit0)));
    }
    if (key >= Key::F1 && key <= Key::F12) {
        return "F" + std::to_string(1 + offset(key, Key::F1));
    }
    for (const NamedKey& named : namedKeys) {
        if (named.key == key) {
            return named.name;
        }
    }
    // Key::Count ends here, as would a new key that is not added to the table.
    return "?";
}

std::optional<Key> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        const Key key = static_cast<Key>(i);
        if (namesMatch(name, keyName(key))) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace hb
