#pragma once

#include <glm/glm.hpp>

namespace hb {

struct DrawItem;

// What the GPU gets per drawn copy of a mesh: its pose, the matrix that turns its normals, and values
// of its own for the shader (a terrain piece's place in its field).
struct DrawInstance {
    glm::mat4 model{1.0f};
    glm::vec4 normalMatrix[3]{
        {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}; // columns; w of the first: sway phase
    glm::vec4 data{0.0f};

    static DrawInstance of(const DrawItem& item);
};

} // namespace hb
