#pragma once

#include "platform/input/InputBindings.hpp"

#include <string>

namespace hb {

// The line of the pause page that tells which key does what, from the bindings in use, so a key the
// player chose shows instead of the default. Escape pauses and resumes whatever pause is bound to.
class KeyLegend {
public:
    static std::string describe(const InputBindings& bindings);
};

} // namespace hb
