#pragma once

#include <glm/vec3.hpp>

namespace hb {

// The game's axes are left-handed (+X right, +Y up, +Z forward); OpenAL's are right-handed with
// -Z forward. Every position and direction handed to OpenAL passes through here.
inline glm::vec3 toOpenAl(glm::vec3 game) {
    return {game.x, game.y, -game.z};
}

} // namespace hb
