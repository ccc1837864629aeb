#pragma once

#include "gamecore/Level.hpp"

#include <string>
#include <vector>

namespace hb {

// Reads the level catalogue's records, in play order, from a resource file whose root object carries
// a LevelCatalogue.
class LevelsResource {
public:
    // Throws, saying why, when there is no resource loader, the file cannot be loaded or it carries no
    // catalogue.
    static std::vector<Level> load(const std::string& path);
};

} // namespace hb
