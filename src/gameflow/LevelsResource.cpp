/*
 * Reports a failed load by throwing std::runtime_error with the path in its text.
 */
#include "gameflow/LevelsResource.hpp"

#include <stdexcept>

namespace hb {

std::vector<Level> LevelsResource::load(const std::string& path) {
    throw std::runtime_error("no resource loader for \"" + path + "\"");
}

} // namespace hb
