#pragma once

#include <filesystem>

namespace hb {

// SDL knows the common gamepads from the mapping database built into it. A player's pad it does not
// know can be described in a text file of extra mappings, one per line in SDL's form
// ("GUID,name,a:b0,b:b1,...,platform:Linux,"), as the community's gamecontrollerdb.txt writes them;
// '#' starts a comment. A line for another platform is skipped; a line SDL refuses is logged with the
// file and line number, and the rest still count. Needs SDL's gamepad subsystem.
struct GamepadMappingsRead {
    int added = 0;   // new pads, or a pad whose mapping a line replaced
    int refused = 0; // lines logged as errors
};
GamepadMappingsRead addGamepadMappings(const std::filesystem::path& file);

} // namespace hb
