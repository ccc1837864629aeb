#pragma once

#include <array>
#include <glm/glm.hpp>

namespace hb {

// The six planes of a view volume, for culling.
class Frustum {
public:
    // From a view-projection matrix into OpenGL clip space.
    explicit Frustum(const glm::mat4& viewProjection);

    bool intersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_; // xyz inward normal, w offset
};

} // namespace hb
