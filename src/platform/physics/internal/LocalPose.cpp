/*
 * Composes local transforms up the parent chain and extracts a pure rotation from such a matrix.
 */
#include "platform/physics/internal/LocalPose.hpp"

#include "platform/core/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace hb {

Mat4 poseRelativeTo(const Transform& t, const Transform& ancestor) {
    Mat4 pose(1.0f);
    // The ancestor's own pose is left out; if it isn't above t, the walk runs to the root.
    for (const Transform* at = &t; at != nullptr && at != &ancestor; at = at->parent()) {
        Mat4 local = glm::translate(Mat4(1.0f), at->localPosition()) * glm::mat4_cast(at->localRotation()) *
                     glm::scale(Mat4(1.0f), at->localScale());
        pose = local * pose;
    }
    return pose;
}

Quat rotationOf(const Mat4& pose) {
    glm::mat3 basis(pose);
    for (int i = 0; i < 3; ++i) {
        float length = glm::length(basis[i]);
        // An axis scaled to nothing stays as it is, avoiding division by zero.
        if (length > 1e-12f) {
            basis[i] /= length;
        }
    }
    return glm::normalize(glm::quat_cast(basis));
}

} // namespace hb
