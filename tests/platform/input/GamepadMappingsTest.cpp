/*
 * Checks that a text file of extra gamepad mappings is read into SDL's database, with lines for
 * another platform skipped and unusable ones reported by number. Success is judged by asking SDL
 * for the mapping of a pad's GUID, not just by the returned counts.
 */
#include "platform/input/internal/GamepadMappings.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <fstream>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

std::string mappingOf(const char* guid) {
    // SDL hands over an allocated string, or null for an unknown pad, so the text is copied before
    // it is freed.
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    const std::string text = mapping != nullptr ? mapping : "";
    SDL_free(mapping);
    return text;
}

// A player's file of extra mappings adds to SDL's own database; what SDL cannot use is named by line.
TEST(GamepadMappings, AUserFileAddsThePadsItDescribes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const TempDir folder;
    const std::filesystem::path file = folder.path() / "gamecontrollerdb.txt";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(file)
        << "# extra pads\n"
           "\n"
           "03000000aa0000000100000000010000,Workshop Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n"
           "03000000aa0000000200000000010000,Window Pad,a:b0,b:b1,platform:Windows,\n"
           "not a mapping at all\n"
           "  03000000aa0000000300000000010000,Plain Pad,a:b0,b:b1,  \n";
    Log::clearHistory();
    const GamepadMappingsRead read = addGamepadMappings(file);
    EXPECT_EQ(read.added, 2);
    EXPECT_EQ(read.refused, 1);
    ASSERT_FALSE(Log::history().empty());
    // Comments and blank lines are counted too, so the number matches what an editor shows.
    EXPECT_NE(Log::history().front().text.find("gamecontrollerdb.txt: line 5"), std::string::npos)
        << Log::history().front().text;
    EXPECT_NE(mappingOf("03000000aa0000000100000000010000").find("Workshop Pad"), std::string::npos);
    EXPECT_NE(mappingOf("03000000aa0000000300000000010000").find("Plain Pad"), std::string::npos);
    EXPECT_EQ(mappingOf("03000000aa0000000200000000010000"), "") << "another platform's pad";
    EXPECT_NE(mappingOf("030000005e0400008e02000014010000"), "") << "SDL's own database stays";

    const GamepadMappingsRead none = addGamepadMappings(folder.path() / "missing.txt");
    EXPECT_EQ(none.added + none.refused, 0) << "no file, no extra pads, no error";
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

} // namespace
} // namespace hb::test
