/*
 * Copies a Color's channels into glm vectors, unscaled, with or without its alpha.
 */
#pragma once

#include "platform/core/Color.hpp"

#include <glm/glm.hpp>

namespace hb {

inline glm::vec3 rgbOf(const Color& colour) {
    return {colour.r, colour.g, colour.b};
}
inline glm::vec4 rgbaOf(const Color& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

} // namespace hb
