#include "platform/render/Material.hpp"

namespace hb {

void Material::setFloat(std::string_view name, float value) {
    const auto found = floats_.find(name);
    if (found != floats_.end()) {
        found->second = value;
    } else {
        floats_.emplace(std::string(name), value);
    }
}

float Material::getFloat(std::string_view name, float fallback) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : fallback;
}

bool Material::hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

} // namespace hb
