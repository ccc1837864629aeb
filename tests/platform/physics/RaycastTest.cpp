/*
 * Checks ray and sphere casts, wheel ground hits and the handling of bad shape data against height
 * fields, meshes, boxes and spheres. The expected distances follow from the geometry each test
 * lays out. Most casts run without a simulation step, so a new collider has to be visible to
 * queries at once. Rejected data must leave an entry in the log, give casts nothing to hit, and
 * let later steps run.
 */
#include "PhysicsScene.hpp"
#include "platform/physics/HeightFieldCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/physics/WheelCollider.hpp"

namespace hb::test {
namespace {

class Casts : public PhysicsScene {
protected:
    // 21 × 21 samples 1 m apart, rising 0.1 m per metre along X, on the "Asphalt" layer.
    GameObject& terrain() {
        CollisionLayers layers;
        layers.setName(8, "Asphalt");
        physics.setLayers(layers);
        GameObject& t = GameObject::create("Terrain");
        t.setLayer(8);
        std::vector<float> heights;
        for (int row = 0; row < 21; ++row) {
            // The height depends on the column alone, so the ground climbs along X from 0 to 2 m
            // and is level along Z.
            for (int column = 0; column < 21; ++column) {
                heights.push_back(0.1f * static_cast<float>(column));
            }
        }
        t.addComponent<HeightFieldCollider>().setHeights(21, 21, 1.0f, heights);
        return t;
    }
};

TEST_F(Casts, ARaycastHitsTheHeightFieldAndReportsItsLayer) {
    GameObject& ground = terrain();
    RaycastHit hit;
    // At x = 5 the ground is 0.5 m high, so a ray from y = 10 travels 9.5 m.
    ASSERT_TRUE(Physics::raycast({5, 10, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), &ground);
    EXPECT_EQ(Physics::layerToName(hit.gameObject()->layer()), "Asphalt");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // A slope of 0.1 has the normal (-0.1, 1, 0), whose length is √1.01; dividing by it gives the
    // unit normal.
    EXPECT_NEAR(hit.normal.x, -0.1f / std::sqrt(1.01f), 1e-3f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Casts, MasksDistancesAndTriggersLimitWhatACastSees) {
    terrain();
    // The box spans y = 4 to 6, so it sits in the ray's way above the ground.
    box("Checkpoint", {5, 5, 5}, {2, 2, 2}, 0.0f, true);
    RaycastHit hit;
    // The checkpoint is on the default layer and in the ray's path, so this miss also shows that
    // triggers are skipped unless asked for. The next casts miss because 9 m falls short of the
    // 9.5 m to the ground, because the ray points up, and because a zero direction hits nothing.
    EXPECT_FALSE(physics.raycast({5, 10, 5}, {0, -1, 0}, hit, 100.0f, physics.layers().mask({"Default"})));
    EXPECT_FALSE(physics.raycast({5, 10, 5}, {0, -1, 0}, hit, 9.0f));
    EXPECT_FALSE(physics.raycast({5, 10, 5}, {0, 1, 0}, hit));
    EXPECT_FALSE(physics.raycast({5, 10, 5}, {0, 0, 0}, hit));
    ASSERT_TRUE(physics.raycast({5, 10, 5}, {0, -1, 0}, hit, 100.0f, allLayers, QueryTriggers::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "Checkpoint");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(Casts, ASphereCastStopsWhereTheSphereTouches) {
    floor();
    GameObject& ball = GameObject::create("Ball");
    ball.transform().setPosition({3, 1, 0});
    ball.addComponent<SphereCollider>().radius = 1.0f;
    RaycastHit hit;
    ASSERT_TRUE(physics.sphereCast({-10, 1, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject(), &ball);
    // The distance is how far the sphere's centre moves: the ball's near side is at x = 2, the
    // centre stops at 1.5, and from -10 that is 11.5. The hit point is on the ball's surface
    // instead.
    EXPECT_NEAR(hit.distance, 11.5f, 0.02f);
    EXPECT_NEAR(hit.point.x, 2.0f, 0.02f);
}

TEST_F(Casts, AStaticOnlySphereCastPassesThroughBodies) {
    floor();
    box("Crate", {0, 1, 0}, {1, 1, 1}, 20.0f);
    GameObject& wall = box("Wall", {4, 1, 0}, {1, 4, 4});
    RaycastHit hit;
    ASSERT_TRUE(physics.sphereCast({-5, 1, 0}, 0.4f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Crate");
    // StaticOnly leaves out the crate because it has a Rigidbody. The wall's near face is at 3.5,
    // the centre stops 0.4 before it at 3.1, and from -5 that makes 8.1.
    ASSERT_TRUE(physics.sphereCast({-5, 1, 0}, 0.4f, {1, 0, 0}, hit, 20.0f, allLayers, QueryTriggers::Ignore,
                                   QueryBodies::StaticOnly));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_NEAR(hit.distance, 8.1f, 0.02f);
}

TEST_F(Casts, AWheelOnTheHeightFieldNamesItsSurface) {
    terrain();
    // At x = 10 the ground is 1 m high, so the box's underside starts 0.1 m clear of it and the
    // wheel at its centre is 0.6 m up.
    GameObject& body = box("Trolley", {10, 1.6f, 10}, {1, 1, 1}, 100.0f);
    GameObject& w = GameObject::create("Wheel");
    w.transform().setParent(&body.transform(), false);
    auto& wheel = w.addComponent<WheelCollider>();
    steps(1);
    WheelHit hit;
    ASSERT_TRUE(wheel.getGroundHit(hit));
    EXPECT_EQ(Physics::layerToName(hit.collider->gameObject().layer()), "Asphalt");
    EXPECT_NEAR(hit.point.y, 1.0f, 0.01f);
}

TEST_F(Casts, BadHeightDataIsAnErrorAndLeavesNoGround) {
    GameObject& t = GameObject::create("Broken");
    // A 4 × 4 field needs 16 heights and gets two.
    t.addComponent<HeightFieldCollider>().setHeights(4, 4, 1.0f, {1.0f, 2.0f});
    // The newest log entry is examined, so nothing that might log can come between setHeights and
    // this check.
    EXPECT_NE(Log::history().back().text.find("height field collider on \"Broken\""), std::string::npos);
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({1, 10, 1}, {0, -1, 0}, hit));
    // Stepping on shows that the simulation copes with a collider that has no usable shape.
    steps(2);
}

} // namespace
} // namespace hb::test

namespace hb::test {
namespace {

class Meshes : public PhysicsScene {};

// A 10 m square road of two triangles at y = 1.
TEST_F(Meshes, AStaticMeshCarriesBodiesAndAnswersCasts) {
    GameObject& road = GameObject::create("Road");
    // Both triangles are wound so that the cross product of their edges points up, towards the
    // falling crate and the ray.
    road.addComponent<MeshCollider>().setMesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}},
                                              {0, 2, 1, 0, 3, 2});
    GameObject& crate = box("Crate", {0, 3, 0}, {1, 1, 1}, 5.0f);
    steps(100);
    // The road is at y = 1 and the crate's half height is 0.5, so it rests at 1.5.
    EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast({3, 5, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), &road);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(Meshes, ABrokenMeshIsAnErrorAndCollidesWithNothing) {
    GameObject& road = GameObject::create("Road");
    // Index 2 points past the two vertices given, so the mesh has to be refused.
    road.addComponent<MeshCollider>().setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_NE(Log::history().back().text.find("mesh collider on \"Road\""), std::string::npos);
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({0.2f, 5, 0.1f}, {0, -1, 0}, hit));
    steps(2);
}

} // namespace
} // namespace hb::test
