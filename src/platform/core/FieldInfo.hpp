#pragma once

#include <string>

namespace hb {

// One serialised field of a behaviour type, declared next to its class.
struct FieldInfo {
    std::string name;
};

} // namespace hb
