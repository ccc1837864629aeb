/*
 * Builds fences over uneven ground for three spans and checks the resulting meshes. Each vertex is
 * measured in the span's own terms: how far it lies inside the border, how high above the ground
 * below it, and how far along the span. The triangles are then checked for winding. The spans run
 * along different axes and directions, so a sign that suits one side alone is caught.
 */
#include "streaming/BorderFence.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Rolling, sloping ground, so that a post or rail off the ground shows.
float hills(float x, float z) {
    return 0.15f * x - 0.1f * z + 3.0f * std::sin(x / 9.0f) + 2.0f * std::cos(z / 7.0f);
}

TEST(BorderFence, StandsOnTheGroundAlongTheWholeSpanInsideTheWallsFace) {
    struct Case {
        const char* side;
        BorderSpan span;
    };
    const FenceShape shape;
    const float faceInset = 2.0f;
    for (const Case& c :
         {Case{"west", {{-100, 0, -40}, {-100, 0, 60}, {-1, 0, 0}}},
          Case{"north, drawn east to west", {{50, 0, 100}, {-50, 0, 100}, {0, 0, 1}}},
          Case{"a side shorter than a post's spacing", {{0, 0, -5}, {2, 0, -5}, {0, 0, -1}}}}) {
        SCOPED_TRACE(c.side);
        const MeshData mesh = fenceMesh(c.span, faceInset, hills, shape);
        ASSERT_FALSE(mesh.empty());
        const glm::vec3 along = c.span.to - c.span.from;
        const float length = glm::length(along);
        // Starting from opposite extremes lets the first vertex replace both values.
        float first = 1e9f;
        float last = -1e9f;
        for (const MeshData::Vertex& v : mesh.vertices) {
            const glm::vec3 offset = v.position - c.span.from;
            // The outward direction has length one, so the negated dot product is the distance
            // inward in metres. On the west side, a vertex at x = -98.5 has an offset of 1.5 and
            // lies 1.5 inside, within the face at 2.
            const float inside = -glm::dot(offset, c.span.outward);
            ASSERT_LE(inside, faceInset + 1e-3f) << "nothing stands in front of the wall's face";
            ASSERT_GE(inside, faceInset - shape.railThickness - shape.postWidth - 1e-3f)
                << "fence in the wall";
            // The ground is sampled at the vertex's own x and z, so the bounds hold on slopes too;
            // the 0.15 is slack.
            const float overGround = v.position.y - hills(v.position.x, v.position.z);
            ASSERT_GE(overGround, -shape.postFooting - 0.15f) << "sunk into the ground";
            ASSERT_LE(overGround, shape.postHeight + 0.15f) << "over the posts' height";
            const float at = glm::dot(offset, along / length);
            first = std::min(first, at);
            last = std::max(last, at);
        }
        EXPECT_NEAR(first, -shape.postWidth / 2, 0.05f) << "a post at the span's start";
        // End posts are centred on the span's ends, so half a post reaches past each. The short
        // side of 2 m must therefore end at 2 plus half a post.
        EXPECT_NEAR(last, length + shape.postWidth / 2, 0.05f) << "a post at its end";

        // Every face wound to face out, where its normal points: the renderer culls the others.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshData::Vertex& a = mesh.vertices[mesh.indices[i]];
            const MeshData::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshData::Vertex& d = mesh.vertices[mesh.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // The test is strictly greater than zero, so a triangle without area fails as well as
            // one wound backwards.
            ASSERT_GT(glm::dot(face, a.normal), 0.0f) << "triangle " << i / 3;
        }
    }
}

} // namespace
} // namespace hb::test
