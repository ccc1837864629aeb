#include "platform/render/internal/DrawInstance.hpp"

#include "platform/render/DrawItem.hpp"
#include "platform/render/TerrainPiece.hpp"

#include <cmath>

namespace hb {

DrawInstance DrawInstance::of(const DrawItem& item) {
    DrawInstance instance;
    instance.model = item.model;
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
    for (int column = 0; column < 3; ++column) {
        instance.normalMatrix[column] = glm::vec4(normals[column], 0.0f);
    }
    // Copies of one tree sway out of step: the phase follows where they stand.
    instance.normalMatrix[0].w =
        std::fmod(0.37f * std::abs(item.model[3].x) + 0.61f * std::abs(item.model[3].z), 6.2831853f);
    if (item.piece != nullptr) {
        instance.data = item.piece->data;
    }
    return instance;
}

} // namespace hb
