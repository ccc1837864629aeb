/*
 * Checks that input enumerations and their text names convert both ways without loss, and that
 * each key survives the trip through its SDL keycode. One template walks the values 0 to count -
 * 1, so it relies on enumerators that are contiguous from zero; a test hands it a count and the
 * two conversion functions.
 */
#include "platform/input/GamepadControl.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputAxis.hpp"
#include "platform/input/Key.hpp"
#include "platform/input/internal/SdlKeys.hpp"

#include <SDL_keycode.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace hb {
namespace {

// Every value's name reads back as that value, and no two values share a name: a table out of step
// with its enumeration fails here.
template <class Enum, class NameOf, class FromName>
void expectNamesRoundTrip(std::size_t count, NameOf nameOf, FromName fromName) {
    // insert() reports false as its second member when a name comes round again.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<Enum>(i);
        const std::string name(nameOf(value));
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        EXPECT_EQ(fromName(name), value) << name;
    }
    EXPECT_FALSE(fromName("").has_value());
    EXPECT_FALSE(fromName("no such name").has_value());
}

TEST(InputNames, EveryNameReadsBackAsItsValue) {
    expectNamesRoundTrip<Key>(keyCount, keyName, keyFromName);
    expectNamesRoundTrip<InputAction>(inputActionCount, inputActionName, inputActionFromName);
    expectNamesRoundTrip<InputAxis>(inputAxisCount, inputAxisName, inputAxisFromName);
    expectNamesRoundTrip<GamepadAxis>(gamepadAxisCount, gamepadAxisName, gamepadAxisFromName);
    expectNamesRoundTrip<GamepadButton>(gamepadButtonCount, gamepadButtonName, gamepadButtonFromName);
}

TEST(InputNames, EveryKeyHasAnSdlKeyThatReadsBack) {
    for (std::size_t i = 0; i < keyCount; ++i) {
        const auto key = static_cast<Key>(i);
        const auto source = keyFromSdlKeycode(sdlKeycode(key));
        // Must stop the test on failure, since the next lines dereference the optional.
        ASSERT_TRUE(source.has_value()) << keyName(key);
        EXPECT_EQ(source->key, key) << keyName(key);
        EXPECT_EQ(source->side, 0u) << keyName(key);
    }
    // A key's own keycode reads back as side 0, while the right-hand Shift reads back as side 1,
    // which keeps the twins apart.
    EXPECT_EQ(keyFromSdlKeycode(SDLK_RSHIFT)->side, 1u);
    EXPECT_FALSE(keyFromSdlKeycode(SDLK_F13).has_value());
}

} // namespace
} // namespace hb
