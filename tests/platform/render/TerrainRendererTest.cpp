/*
 * Tests terrain from the height field to the drawn picture. The first tests look at the shared
 * grid mesh and at the check that rejects unusable fields. The TerrainPieces fixture then gives a
 * TerrainRenderer a sloping field and asks appendPieces for the draw items seen from an eye point,
 * whose steps, areas and bounds are compared with the known slope. The drawing test swaps in a
 * ridge and renders it.
 */
#include "platform/render/TerrainRenderer.hpp"

#include "OffscreenRendering.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/render/MeshCache.hpp"
#include "platform/render/internal/DrawList.hpp"
#include "platform/render/internal/TerrainMesh.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace hb {
namespace {

// Unnormalised normal of a triangle from its index order; the tests use just the sign of its
// parts, so its length does not matter.
glm::vec3 facing(const MeshData& mesh, std::size_t triangle) {
    const glm::vec3& a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const glm::vec3& b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const glm::vec3& c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return glm::cross(b - a, c - a);
}

// With 4 cells a side there are 16 cells of two triangles on top, and 16 rim edges of two
// triangles in the skirt. The rim has 16 points, and its first is repeated to close the loop,
// hence 17.
TEST(TerrainMesh, TheGridFacesUpAndItsSkirtHangsFacingOutward) {
    const MeshData grid = TerrainMesh::grid(4);
    ASSERT_EQ(grid.vertices.size(), 25u + 17u) << "5 x 5 grid points and the rim walked round to its start";
    EXPECT_EQ(grid.triangleCount(), 32u + 32u);
    const glm::vec3 middle(2.0f, 0.0f, 2.0f);
    for (std::size_t i = 0; i < grid.triangleCount(); ++i) {
        const glm::vec3 a = grid.vertices[grid.indices[3 * i]].position;
        // The top's triangles come first in the index list, so the number alone tells top from
        // skirt.
        if (i < 32) {
            EXPECT_GT(facing(grid, i).y, 0.0f) << "top triangle " << i;
        } else {
            // Compares with the horizontal direction from the middle to a corner. On the side x =
            // 4 that offset has x = 2 even at the ends, so an outward normal gives a positive
            // result there.
            EXPECT_GT(glm::dot(facing(grid, i), glm::vec3(a.x - middle.x, 0.0f, a.z - middle.z)), 0.0f)
                << "skirt triangle " << i;
        }
    }
    // A set drops repeated heights, leaving the two levels in use: 0 for the surface and -1 for
    // the skirt's lower edge.
    std::set<float> heights;
    for (const MeshData::Vertex& vertex : grid.vertices) {
        heights.insert(vertex.position.y);
    }
    EXPECT_EQ(heights, (std::set<float>{-1.0f, 0.0f})) << "the rim's copies mark the skirt";
}

TEST(TerrainMesh, SaysWhatMakesAFieldUnusable) {
    // Each bad field breaks one rule only: the 3 x 1 field, for instance, does have its three
    // heights. The text is a fragment the message must contain.
    const std::vector<std::pair<HeightField, const char*>> cases = {
        {{3, 1, 1.0f, {0, 0, 0}}, "3 x 1"},        {{3, 3, 1.0f, {0, 0, 0}}, "3 heights for 3 x 3"},
        {{2, 2, 0.0f, {0, 0, 0, 0}}, "cell size"}, {{2, 2, 1.0f, {0, NAN, 0, 0}}, "finite"},
        {{2, 2, 1.0f, {0, 0, 0, 0}}, ""},
    };
    for (const auto& [field, problem] : cases) {
        const std::string found = TerrainMesh::problem(field);
        // Any string contains an empty fragment, so a search would prove nothing for the usable
        // field; its result is compared whole.
        if (*problem == '\0') {
            EXPECT_EQ(found, "");
        } else {
            EXPECT_NE(found.find(problem), std::string::npos) << found;
        }
    }
}

// A field of `columns` x `columns` samples, heights from `height(x, z)`.
template <typename Height>
std::shared_ptr<const HeightField> field(int columns, float cellSize, Height height) {
    // Heights are stored row by row along z, so sample (column, row) sits at row * columns +
    // column. The callback gets distances, not indices: column 3 with 2 m cells is asked for x =
    // 6.
    auto made = std::make_shared<HeightField>(HeightField{columns, columns, cellSize, {}});
    for (int row = 0; row < columns; ++row) {
        for (int column = 0; column < columns; ++column) {
            made->heights.push_back(
                height(static_cast<float>(column) * cellSize, static_cast<float>(row) * cellSize));
        }
    }
    return made;
}

// A 513 x 513 field of 2 m cells (1 km), gently rising to the east.
class TerrainPieces : public OffscreenRendering {
protected:
    void SetUp() override {
        OffscreenRendering::SetUp();
        terrain = &GameObject::create("Terrain").addComponent<TerrainRenderer>();
        // 513 samples bound 512 cells, which makes the field 1024 m wide; its height climbs from 0
        // to 10.24 m.
        terrain->setHeights(field(513, 2.0f, [](float x, float) { return 0.01f * x; }));
    }

    std::vector<DrawItem> piecesSeenFrom(const glm::vec3& eye) {
        std::vector<DrawItem> items;
        terrain->appendPieces(eye, meshes, items);
        return items;
    }

    World world;
    MeshCache meshes;
    // Points at the component created in SetUp; the fixture does not delete it.
    TerrainRenderer* terrain = nullptr;
};

// Walks the pieces once, adding up their areas and remembering the step of the nearest and the
// farthest. The eye is close to one corner of the field, so both fine and coarse pieces should
// occur.
TEST_F(TerrainPieces, NearThePiecesAreFineAndFarAwayCoarseCoveringTheWholeFieldOnce) {
    const glm::vec3 eye(10.0f, 20.0f, 10.0f);
    const std::vector<DrawItem> items = piecesSeenFrom(eye);
    ASSERT_FALSE(items.empty());
    float area = 0.0f;
    // Starting values that the first piece is sure to replace.
    float nearestStep = 1e9f;
    float farthestStep = 0.0f;
    float nearest = 1e9f;
    float farthest = 0.0f;
    for (const DrawItem& item : items) {
        ASSERT_NE(item.piece, nullptr);
        EXPECT_EQ(item.mesh, items.front().mesh) << "every piece is a copy of one grid";
        EXPECT_EQ(item.material, items.front().material);
        EXPECT_FALSE(item.castsShadows);
        // The step is how many samples one grid cell spans. With 16 cells to a piece, step 1
        // covers 16 * 1 * 2 = 32 m and step 8 covers 256 m.
        const float step = item.piece->data.z;
        const float width = static_cast<float>(TerrainRenderer::kPieceCells) * step * 2.0f;
        area += width * width;
        const float distance = glm::distance(DrawList::boundsOf(item).centre, eye);
        if (distance < nearest) {
            nearest = distance;
            nearestStep = step;
        }
        if (distance > farthest) {
            farthest = distance;
            farthestStep = step;
        }
    }
    // The smallest piece covers 32 * 32 = 1024 square metres, so a single missing or extra one
    // goes far beyond the tolerance of 1.
    EXPECT_NEAR(area, 1024.0f * 1024.0f, 1.0f) << "every part of the field in exactly one piece";
    EXPECT_EQ(nearestStep, 1.0f) << "every sample near the eye";
    EXPECT_GE(farthestStep, 8.0f);
    // Covering the field at step 1 throughout would take 32 * 32 = 1024 pieces, so this limit
    // holds only if distant ground is coarse.
    EXPECT_LT(items.size(), 120u);
}

TEST_F(TerrainPieces, APiecesBoundsHoldItsHeights) {
    for (const DrawItem& item : piecesSeenFrom({500.0f, 10.0f, 500.0f})) {
        const Mesh::Sphere bounds = DrawList::boundsOf(item);
        const float step = item.piece->data.z;
        // data.x and data.y are the piece's first column and row. With data.x = 64 and step 2, the
        // middle is at (64 + 16) * 2 = 160 m, where the slope is 1.6 m high.
        const float x = (item.piece->data.x + 8.0f * step) * 2.0f; // the middle of the piece
        const glm::vec3 top(x, 0.01f * x, (item.piece->data.y + 8.0f * step) * 2.0f);
        EXPECT_LE(glm::distance(bounds.centre, top), bounds.radius);
    }
}

TEST(TerrainRenderer, AFieldThatCannotBeDrawnIsAnErrorNamingTheObject) {
    World world;
    // Emptied first, so that the last entry read below comes from this test.
    Log::clearHistory();
    TerrainRenderer& terrain = GameObject::create("Broken Ground").addComponent<TerrainRenderer>();
    terrain.setHeights(std::make_shared<const HeightField>(HeightField{3, 3, 1.0f, {0, 0, 0}}));
    EXPECT_FALSE(terrain.heights());
    // Must stop the test on failure, since back() on an empty history is undefined.
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history().back().text.find("Broken Ground"), std::string::npos);
    MeshCache meshes;
    std::vector<DrawItem> items;
    terrain.appendPieces({0, 0, 0}, meshes, items);
    EXPECT_TRUE(items.empty());
}

using TerrainDrawing = TerrainPieces;

TEST_F(TerrainDrawing, IsOneDrawShapedByItsHeightsAndLitFromTheSun) {
    // A ridge running north-south through the middle of a 256 m field, the sun in the east.
    terrain->setHeights(field(129, 2.0f, [](float x, float) { return 40.0f - 0.5f * std::abs(x - 128.0f); }));
    RenderFrame frame;
    frame.camera = lookingDown({128.0f, 150.0f, 128.0f});
    frame.camera.clear = CameraView::Clear::Colour;
    // Light falls westward. The east slope's normal (0.5, 1, 0) meets it with a cosine of about
    // 0.84, the west slope's (-0.5, 1, 0) with about 0.08.
    frame.sun.direction = glm::normalize(glm::vec3(-1.0f, -0.6f, 0.0f));
    frame.ambient = glm::vec3(0.1f);
    terrain->appendPieces(frame.camera.position, meshes, frame.items);
    // More than one piece is needed for the single draw call below to mean anything.
    ASSERT_GT(frame.items.size(), 1u);
    const Image picture = draw(frame);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    const float eastSlope = brightness(picture.pixel(pixelOf(frame.camera, {160.0f, 24.0f, 128.0f}).x,
                                                     pixelOf(frame.camera, {160.0f, 24.0f, 128.0f}).y));
    const float westSlope = brightness(picture.pixel(pixelOf(frame.camera, {96.0f, 24.0f, 128.0f}).x,
                                                     pixelOf(frame.camera, {96.0f, 24.0f, 128.0f}).y));
    EXPECT_GT(eastSlope, westSlope + 30.0f) << "the slope facing the sun is the brighter";
    EXPECT_GT(westSlope, 0.0f) << "the sky lights the other";
}

} // namespace
} // namespace hb
