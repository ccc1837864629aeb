/*
 * Builds the fence mesh for one border span out of plain boxes. fenceMesh walks the span post by
 * post, takes the height under a post from groundAt, and from the second post on hangs rails
 * between that foot and the previous one. Its cross products are ordered to give the axes that
 * appendBox relies on.
 */
#include "streaming/BorderFence.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

// A box of half sizes `half` along three axes, where cross(axes[0], axes[1]) = axes[2].
void appendBox(MeshData& mesh, const glm::vec3& centre, const glm::vec3 (&axes)[3], const glm::vec3& half) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec3 normal = axes[axis] * side;
            // u × v = normal, so that the face winds clockwise seen from outside.
            glm::vec3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
            glm::vec3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
            if (side < 0.0f) {
                std::swap(u, v);
            }
            const glm::vec3 middle = centre + normal * half[axis];
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            // Faces share no vertices, because a corner carries the normal of its face: a box adds
            // 24 vertices and 36 indices.
            for (const glm::vec3& corner : {middle - u - v, middle + u - v, middle + u + v, middle - u + v}) {
                mesh.vertices.push_back({corner, normal, glm::vec2(0.0f), glm::u8vec4(255)});
            }
            for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
                mesh.indices.push_back(first + index);
            }
        }
    }
}

} // namespace

MeshData fenceMesh(const BorderSpan& span, float faceInset,
                   const std::function<float(float, float)>& groundAt, const FenceShape& shape) {
    MeshData mesh;
    const glm::vec3 along = span.to - span.from;
    const float length = glm::length(along);
    // A span without length has no direction and the spacing is a divisor, so either gives an
    // empty mesh.
    if (length <= 0.0f || shape.postSpacing <= 0.0f) {
        return mesh;
    }
    const glm::vec3 direction = along / length;
    const glm::vec3 outward = span.outward;
    const glm::vec3 up = glm::cross(outward, direction); // ±up: a post's height goes both ways alike
    // The rails are the innermost part, so the posts stand just outside them.
    const float postMiddleInset = faceInset - shape.railThickness - shape.postWidth * 0.5f;
    // Rounding up keeps the gaps equal and within the spacing: 10 m at 3 m gives 4 gaps of 2.5 m,
    // so 5 posts.
    const int gaps = std::max(1, static_cast<int>(std::ceil(length / shape.postSpacing)));

    glm::vec3 previousFoot{0.0f};
    for (int post = 0; post <= gaps; ++post) {
        glm::vec3 foot = span.from + along * (static_cast<float>(post) / static_cast<float>(gaps)) -
                         outward * postMiddleInset;
        foot.y = groundAt(foot.x, foot.z);
        const float tall = shape.postHeight + shape.postFooting;
        // With the default shape the box is 1.65 m tall and centred 0.325 m over the ground, so it
        // reaches from 0.5 m below it to 1.15 m above.
        appendBox(mesh, foot + glm::vec3(0.0f, (shape.postHeight - shape.postFooting) * 0.5f, 0.0f),
                  {direction, up, outward}, glm::vec3(shape.postWidth, tall, shape.postWidth) * 0.5f);
        if (post > 0) {
            const glm::vec3 run = foot - previousFoot;
            const glm::vec3 railAlong = glm::normalize(run);
            const glm::vec3 railUp = glm::cross(outward, railAlong);
            const glm::vec3 railHalf(glm::length(run) * 0.5f, shape.railDepth * 0.5f,
                                     shape.railThickness * 0.5f);
            for (const float height : shape.railHeights) {
                // With a faceInset of 0.5 and the default shape, the post's middle is 0.35 m
                // inside the span, the rail's middle 0.47 m, and the rail's inner face exactly 0.5
                // m.
                const glm::vec3 centre = (foot + previousFoot) * 0.5f + glm::vec3(0.0f, height, 0.0f) -
                                         outward * (shape.postWidth * 0.5f + shape.railThickness * 0.5f);
                appendBox(mesh, centre, {railAlong, railUp, outward}, railHalf);
            }
        }
        previousFoot = foot;
    }
    return mesh;
}

} // namespace hb
