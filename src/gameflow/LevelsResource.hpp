#pragma once

#include "gameflow/Level.hpp"

#include <string>
#include <vector>

namespace hb {

// Reads the level catalogue's records, in play order, from a resource.
class LevelsResource {
public:
    static std::vector<Level> load(const std::string& path);
};

} // namespace hb
