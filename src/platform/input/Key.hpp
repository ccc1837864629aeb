#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

// A key of the keyboard, independent of SDL. Left and right modifier keys count as one key.
enum class Key : std::uint8_t {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Space,
    Escape,
    Return,
    Shift,
    Ctrl,
    Alt,
    Tab,
    Backspace,
    Back, // the system's back key (Android's, a remote's)
    Count
};

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

// Names used by scenario scripts, the bindings file and the store: "W", "7", "F12", "Space", "Up".
std::string keyName(Key key);
// Case-insensitive; empty for a name that is no key.
std::optional<Key> keyFromName(std::string_view name);

} // namespace hb
