/*
 * Checks the mesh primitives on their geometry alone, without a window or GPU. One table lists
 * good shapes with their expected bounds, and each parameterised test builds its own mesh from it
 * and checks bounds, winding or edges. A second table lists bad dimensions, which must give an
 * empty mesh and exactly one logged error. Those tests read the shared log history, so they clear
 * it before building.
 */
#include "platform/render/internal/MeshBuilder.hpp"

#include "platform/core/Log.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace hb {
namespace {

struct Shape {
    const char* name;
    std::function<MeshData()> build;
    glm::vec3 low; // expected bounding box
    glm::vec3 high;
    bool closed; // encloses a volume around the origin
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// Shapes are centred on the origin, so the bounds are half the size each way: a box of {2, 4, 6}
// spans -1..1, -2..2 and -3..3. The round shapes use 12 or 16 segments, multiples of four, so that
// a ring can touch its box on both x and z; with 10 segments it would fall short on some side.
const Shape kShapes[] = {
    {"box",
     [] {
         return MeshBuilder::box({2, 4, 6});
     },
     {-1, -2, -3},
     {1, 2, 3},
     true},
    {"plane",
     [] {
         return MeshBuilder::plane({10, 4}, 3);
     },
     {-5, 0, -2},
     {5, 0, 2},
     false},
    {"sphere",
     [] { return MeshBuilder::sphere(1.5f, 12, 8); },
     {-1.5f, -1.5f, -1.5f},
     {1.5f, 1.5f, 1.5f},
     true},
    {"cylinder",
     [] { return MeshBuilder::cylinder(0.5f, 3, 16); },
     {-0.5f, -1.5f, -0.5f},
     {0.5f, 1.5f, 0.5f},
     true},
    {"cone", [] { return MeshBuilder::cone(1, 2, 16); }, {-1, -1, -1}, {1, 1, 1}, true},
};

class MeshShape : public testing::TestWithParam<Shape> {};

TEST_P(MeshShape, FillsItsBoundsWithUnitNormalsAndUvs) {
    const MeshData mesh = GetParam().build();
    ASSERT_FALSE(mesh.empty());
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 low(INFINITY);
    glm::vec3 high(-INFINITY);
    for (const MeshData::Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(vertex.uv, glm::vec2(0))) &&
                    glm::all(glm::lessThanEqual(vertex.uv, glm::vec2(1))));
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], GetParam().low[axis], 1e-4f);
        EXPECT_NEAR(high[axis], GetParam().high[axis], 1e-4f);
    }
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // A fatal assertion stops at the first bad index instead of reporting each one.
    for (const std::uint32_t index : mesh.indices) {
        ASSERT_LT(index, mesh.vertices.size());
    }
}

// Back-face culling hides every triangle that winds the wrong way: each must wind clockwise seen
// from outside (cross(b - a, c - a) outward), agreeing with its normals and, for closed shapes,
// pointing away from the centre.
TEST_P(MeshShape, TrianglesFaceOutward) {
    const MeshData mesh = GetParam().build();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshData::Vertex& a = mesh.vertices[mesh.indices[i]];
        const MeshData::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshData::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // A zero-area triangle has no facing, so the dot products below would fail without naming
        // the cause. Dividing by 3 turns the index offset into a triangle number: offset 6 is
        // triangle 2.
        ASSERT_GT(glm::length(facing), 0.0f) << "degenerate triangle " << i / 3;
        // Only the sign is checked, because smooth normals on round shapes tilt away from the flat
        // face.
        for (const MeshData::Vertex* corner : {&a, &b, &c}) {
            EXPECT_GT(glm::dot(facing, corner->normal), 0.0f) << "triangle " << i / 3;
        }
        // The triangle's centroid serves as the outward direction, which works only when the shape
        // surrounds the origin. The plane passes through it, where the product would be 0.
        if (GetParam().closed) {
            EXPECT_GT(glm::dot(facing, (a.position + b.position + c.position) / 3.0f), 0.0f)
                << "triangle " << i / 3;
        }
    }
}

// A closed shape with a crack or a missing cap shows holes: every edge (by position) must be used
// exactly once in each direction.
TEST_P(MeshShape, ClosedShapesHaveNoOpenEdges) {
    if (!GetParam().closed) {
        GTEST_SKIP() << "open shape";
    }
    const MeshData mesh = GetParam().build();
    using Point = std::tuple<float, float, float>;
    // Edges are keyed by position, since vertices with different normals or texture coordinates
    // may share a point. The comparison is exact, so both sides of a seam must produce identical
    // floats.
    const auto point = [&](std::uint32_t index) {
        const glm::vec3& p = mesh.vertices[index].position;
        return Point{p.x, p.y, p.z};
    };
    std::map<std::pair<Point, Point>, int> directedEdges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The modulo closes the loop: corners 0-1, 1-2, then 2-0.
        for (int corner = 0; corner < 3; ++corner) {
            const Point from = point(mesh.indices[i + static_cast<std::size_t>(corner)]);
            const Point to = point(mesh.indices[i + static_cast<std::size_t>((corner + 1) % 3)]);
            ++directedEdges[{from, to}];
        }
    }
    // Neighbours that wind alike cross their shared edge in opposite directions. A count of 2
    // means a doubled or flipped triangle, and a missing reverse means a hole.
    for (const auto& [edge, count] : directedEdges) {
        EXPECT_EQ(count, 1);
        const auto reverse = directedEdges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != directedEdges.end() && reverse->second == 1) << "open edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Primitives, MeshShape, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

struct BadShape {
    const char* name;
    std::function<MeshData()> build;
    const char* message; // part of the logged error
};

void PrintTo(const BadShape& shape, std::ostream* out) {
    *out << shape.name;
}

// Each row breaks one rule, the counts by just one: 2 segments where 3 are needed, 1 ring where 2
// are.
const BadShape kBadShapes[] = {
    {"flat box",
     [] {
         return MeshBuilder::box({1, 0, 1});
     },
     "box size"},
    {"plane without subdivisions",
     [] {
         return MeshBuilder::plane({1, 1}, 0);
     },
     "subdivision"},
    {"sphere of two segments", [] { return MeshBuilder::sphere(1, 2, 8); }, "3 segments"},
    {"sphere of one ring", [] { return MeshBuilder::sphere(1, 8, 1); }, "2 rings"},
    {"cylinder of negative radius", [] { return MeshBuilder::cylinder(-1, 1); }, "radius"},
    {"cone of no height", [] { return MeshBuilder::cone(1, 0); }, "height"},
};

class BadMeshShape : public testing::TestWithParam<BadShape> {};

TEST_P(BadMeshShape, IsLoggedAndGivesAnEmptyMesh) {
    Log::clearHistory();
    const MeshData mesh = GetParam().build();
    EXPECT_TRUE(mesh.empty());
    EXPECT_TRUE(mesh.vertices.empty());
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].level, LogLevel::Error);
    EXPECT_NE(Log::history()[0].text.find(GetParam().message), std::string::npos) << Log::history()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Dimensions, BadMeshShape, testing::ValuesIn(kBadShapes));

} // namespace
} // namespace hb
