/*
 * Builds road strips from lists of points and checks the mesh that is drawn, the copy the wheels
 * run on, and the error for a list that is too short. The strip builds its mesh when its object
 * becomes active, so the tests add it to an inactive object, fill in its fields and then activate
 * it. The vertices come in rows, one row for each point: four across with shoulders, two without.
 */
#include "streaming/RoadStrip.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace hb::test {
namespace {

// A road strip built on an object with a renderer and a collider.
struct Road : ::testing::Test {
    World world;

    // The returned mesh belongs to the renderer, so it is read while the object still exists.
    const MeshData& build(std::vector<Vec3> points, float shoulder) {
        GameObject& object = GameObject::create("Road");
        object.setActive(false);
        renderer = &object.addComponent<MeshRenderer>();
        collider = &object.addComponent<MeshCollider>();
        RoadStrip& strip = object.addComponent<RoadStrip>();
        strip.points = std::move(points);
        strip.width = 8.0f;
        strip.shoulderWidth = shoulder;
        strip.shoulderDrop = 0.4f;
        strip.textureLength = 10.0f;
        // This must come after the fields are set, since activation is what builds the mesh from
        // them.
        object.setActive(true);
        return *renderer->mesh();
    }

    MeshRenderer* renderer = nullptr;
    MeshCollider* collider = nullptr;
};

TEST_F(Road, ShouldersSlopeDownFromTheCarriagewayAndTheTextureSpansThem) {
    const MeshData& mesh = build({{0, 5, 0}, {0, 5, 20}, {0, 5, 40}}, 2.0f);
    ASSERT_EQ(mesh.vertices.size(), 3u * 4u);
    // Across each point: outer left, left edge, right edge, outer right (right of +Z is +X).
    const std::vector<std::pair<float, float>> across = {
        {-6.0f, 4.6f}, {-4.0f, 5.0f}, {4.0f, 5.0f}, {6.0f, 4.6f}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Half the width of 8 puts the edges at 4, and the 2 m shoulders reach 6. The drop of 0.4
        // takes the outer points from 5 to 4.6.
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.x, across[i].first) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].position.y, across[i].second) << i;
    }
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.0f);
    // The texture spans 8 + 2 + 2 = 12 m, so the left edge lies 2/12 of the way across.
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 2.0f / 12.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[3].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices.back().uv.y, 4.0f) << "40 m of road, a repeat every 10 m";
    // Two pieces of road, each with three bands across and two triangles to a band, make 12.
    EXPECT_EQ(mesh.triangleCount(), 2u * 3u * 2u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 facing = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                                            mesh.vertices[mesh.indices[i + 2]].position - a);
        EXPECT_GT(facing.y, 0.0f) << "the wheels run on the top";
    }
    EXPECT_EQ(collider->indices(), mesh.indices) << "what the wheels touch is what the player sees";
    ASSERT_EQ(collider->vertices().size(), mesh.vertices.size());
    EXPECT_EQ(collider->vertices()[5], mesh.vertices[5].position);
}

TEST_F(Road, ALoopClosesWithoutASeam) {
    std::vector<Vec3> ring;
    for (int i = 0; i <= 24; ++i) {
        // The remainder turns index 24 back into 0, so the last point equals the first exactly,
        // without the rounding error of a sine at a full turn.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % 24) / 24.0f;
        ring.push_back({50.0f * std::sin(angle), 0.0f, 50.0f * std::cos(angle)});
    }
    const MeshData& mesh = build(ring, 0.0f);
    // Without shoulders a row has two vertices, so this is the first vertex of the last row.
    const std::size_t last = mesh.vertices.size() - 2;
    for (std::size_t side = 0; side < 2; ++side) {
        EXPECT_LT(glm::distance(mesh.vertices[side].position, mesh.vertices[last + side].position), 1e-4f)
            << "the end lies on the start";
    }
    // The ring is about 313.3 m round, which at 10 m a repeat would give 31.3. The strip must
    // settle on a whole number, or the pattern would jump at the join.
    const float repeats = mesh.vertices[last].uv.y;
    EXPECT_FLOAT_EQ(repeats, std::round(repeats)) << "the texture meets itself where the loop closes";
    // The road's edge at the start is square to the loop, not to its first segment alone.
    const glm::vec3 across = mesh.vertices[1].position - mesh.vertices[0].position;
    // The loop heads along +X at its start, so a square edge has no x part. Following the first
    // segment alone would turn it by 7.5 degrees, about 1 m over the 8 m width.
    EXPECT_NEAR(across.x, 0.0f, 1e-4f);
}

TEST_F(Road, TooFewPointsIsAnErrorNamingTheObject) {
    // Older entries are cleared so that the last one must come from this road.
    Log::clearHistory();
    GameObject& object = GameObject::create("Stub Road");
    object.setActive(false);
    object.addComponent<RoadStrip>().points = {{0, 0, 0}};
    // A single point makes no segment, and the error appears on activation, when the strip tries
    // to build.
    object.setActive(true);
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history().back().text.find("Stub Road"), std::string::npos);
}

} // namespace
} // namespace hb::test
