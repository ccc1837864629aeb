/*
 * Maps SDL key codes to Key and back. Letters, digits and function keys are converted by
 * arithmetic within unbroken runs, the others through a table in which a key may have two codes.
 * The two directions are not exact inverses: the right shift becomes Key::Shift with side 1, but
 * Key::Shift gives the code of the left shift.
 */
#include "platform/input/internal/SdlKeys.hpp"

#include <SDL_keycode.h>
#include <array>

namespace hb {
namespace {

struct SdlKey {
    Key key;
    SDL_Keycode primary;
    SDL_Keycode secondary; // the right-hand twin, or SDLK_UNKNOWN
};

constexpr std::array<SdlKey, 13> sdlKeys{{
    {Key::Up, SDLK_UP, SDLK_UNKNOWN},
    {Key::Down, SDLK_DOWN, SDLK_UNKNOWN},
    {Key::Left, SDLK_LEFT, SDLK_UNKNOWN},
    {Key::Right, SDLK_RIGHT, SDLK_UNKNOWN},
    {Key::Space, SDLK_SPACE, SDLK_UNKNOWN},
    {Key::Escape, SDLK_ESCAPE, SDLK_UNKNOWN},
    {Key::Return, SDLK_RETURN, SDLK_KP_ENTER},
    {Key::Shift, SDLK_LSHIFT, SDLK_RSHIFT},
    {Key::Ctrl, SDLK_LCTRL, SDLK_RCTRL},
    {Key::Alt, SDLK_LALT, SDLK_RALT},
    {Key::Tab, SDLK_TAB, SDLK_UNKNOWN},
    {Key::Backspace, SDLK_BACKSPACE, SDLK_UNKNOWN},
    {Key::Back, SDLK_AC_BACK, SDLK_UNKNOWN},
}};

// Letters, digits and F1..F12 are contiguous runs in both enumerations.
struct KeyRun {
    Key first;
    Key last;
    SDL_Keycode firstCode;
};

constexpr std::array<KeyRun, 3> keyRuns{{
    {Key::A, Key::Z, SDLK_a},
    {Key::Digit0, Key::Digit9, SDLK_0},
    {Key::F1, Key::F12, SDLK_F1},
}};
// Checks SDL's side of the runs: 26 letters, 10 digits and 12 function keys span 25, 9 and 11
// codes.
static_assert(SDLK_z - SDLK_a == 25 && SDLK_9 - SDLK_0 == 9 && SDLK_F12 - SDLK_F1 == 11);

} // namespace

std::optional<KeySource> keyFromSdlKeycode(std::int32_t keycode) {
    for (const KeyRun& run : keyRuns) {
        // SDLK_c is 2 past SDLK_a and so becomes Key::C. A code outside the run gives a negative
        // or too large index, and the next run is tried.
        const int index = keycode - run.firstCode;
        if (index >= 0 && index <= static_cast<int>(run.last) - static_cast<int>(run.first)) {
            return KeySource{static_cast<Key>(static_cast<int>(run.first) + index), 0};
        }
    }
    for (const SdlKey& entry : sdlKeys) {
        if (keycode == entry.primary) {
            return KeySource{entry.key, 0};
        }
        // Without the first test, the code SDLK_UNKNOWN would match the empty twin of the first
        // entry and be read as Key::Up.
        if (entry.secondary != SDLK_UNKNOWN && keycode == entry.secondary) {
            return KeySource{entry.key, 1};
        }
    }
    return std::nullopt;
}

std::int32_t sdlKeycode(Key key) {
    for (const KeyRun& run : keyRuns) {
        if (key >= run.first && key <= run.last) {
            return run.firstCode + (static_cast<int>(key) - static_cast<int>(run.first));
        }
    }
    for (const SdlKey& entry : sdlKeys) {
        if (entry.key == key) {
            return entry.primary;
        }
    }
    return SDLK_UNKNOWN;
}

} // namespace hb
