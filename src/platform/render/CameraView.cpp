/*
 * Builds the left-handed OpenGL matrices of a view; neither applies viewport or mirrored, so that
 * is left to the caller.
 */
#include "platform/render/CameraView.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace hb {

glm::mat4 CameraView::view() const { return glm::lookAtLH(position, position + forward(), up()); }

glm::mat4 CameraView::projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

} // namespace hb
