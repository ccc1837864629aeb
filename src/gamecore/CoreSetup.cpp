/*
 * Collects setup functions as CoreSetup objects are constructed and runs them on a given core in
 * the order they registered.
 */
#include "gamecore/CoreSetup.hpp"

#include <vector>

namespace hb {
namespace {
std::vector<CoreSetup::Function>& setups() {
    // Created on first use, so static CoreSetup objects in other source files can register
    // whatever the order of their initialisation.
    static std::vector<CoreSetup::Function> all;
    return all;
}
} // namespace

CoreSetup::CoreSetup(Function setup) {
    setups().push_back(setup);
}

void CoreSetup::runAll(GameCore& core) {
    for (Function setup : setups()) {
        setup(core);
    }
}

} // namespace hb
