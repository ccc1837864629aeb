/*
 * Reads a text file of gamepad mappings and hands the lines that suit this platform to SDL one at
 * a time. Blank lines, comments and lines for other platforms are passed over without being
 * counted.
 */
#include "platform/input/internal/GamepadMappings.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>
#include <fstream>
#include <string>
#include <string_view>

namespace hb {
namespace {

// The value of "platform:" in a mapping line; empty when the line names none.
std::string_view platformOf(std::string_view line) {
    constexpr std::string_view field = "platform:";
    const std::size_t at = line.find(field);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = line.substr(at + field.size());
    // When no comma follows the value, find returns npos and substr takes the rest of the line.
    return rest.substr(0, rest.find(','));
}

std::string_view trimmed(std::string_view text) {
    // getline leaves the \r of a Windows line ending in the text, so it is trimmed as well.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

GamepadMappingsRead addGamepadMappings(const std::filesystem::path& file) {
    GamepadMappingsRead read;
    std::ifstream in(file);
    if (!in) {
        return read; // no extra mappings: SDL's own serve
    }
    const std::string_view platform = SDL_GetPlatform();
    std::string text;
    // Skipped lines are numbered too, so the number in the log is the one an editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string_view line = trimmed(text);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (const std::string_view named = platformOf(line); !named.empty() && named != platform) {
            continue;
        }
        // The trimmed view has no terminator at its own end, hence the string copy. SDL returns 1
        // for a new mapping and 0 for a replaced one, so only a negative result is a failure.
        if (SDL_GameControllerAddMapping(std::string(line).c_str()) < 0) {
            Log::error("gamepad mappings " + file.string() + ": line " + std::to_string(number) + ": " +
                       SDL_GetError());
            ++read.refused;
            continue;
        }
        ++read.added;
    }
    Log::info("gamepad mappings " + file.string() + ": " + std::to_string(read.added) + " added");
    return read;
}

} // namespace hb
