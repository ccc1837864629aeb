/*
 * Runs small scenes through world frames to check three streaming behaviours: a hider that
 * switches its object off by platform, a light manager that passes a target to its shafts, and a
 * light shaft whose opacity follows the camera and the ambient light. The objects under test are
 * created unattached, given their field values, then attached to the active scene, and their
 * effect is read after a frame. The last test needs no world and checks the blade mesh as plain
 * data.
 */
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "player/FreshRun.hpp"
#include "streaming/LightManager.hpp"
#include "streaming/PlatformHider.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

TEST(PlatformHider, ThisBuildsFlagAloneDecidesWhetherTheObjectStaysOn) {
    struct Case {
        bool android;
        bool others;
    };
    // The expected result equals the android flag in all three rows, so this build must count as
    // Android; the first two rows set the other flags the opposite way to show that they have no
    // say.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "android " << c.android << ", others " << c.others);
        FreshRun run;
        GameObject& object = GameObject::createUnattached("PhoneOnlySign");
        PlatformHider& hider = object.addComponent<PlatformHider>();
        hider.showInAndroid = c.android;
        hider.showInEditor = hider.showInIOS = hider.showInWP8 = hider.showInWebGL = c.others;
        run.world.attach(object, *run.world.activeScene());
        run.world.frame(0.02f);
        EXPECT_EQ(object.activeSelf(), c.android);
    }
}

TEST(LightManager, TakesTheMainCameraAndHandsItsShaftsATarget) {
    FreshRun run;
    GameObject& camera = GameObject::create("Main Camera");
    GameObject& shaftObject = GameObject::createUnattached("Shaft");
    LightShaft& shaft = shaftObject.addComponent<LightShaft>();
    GameObject& lights = GameObject::createUnattached("Lights");
    LightManager& manager = lights.addComponent<LightManager>();
    manager.lighShaft = {&shaft};
    run.world.attach(shaftObject, *run.world.activeScene());
    run.world.attach(lights, *run.world.activeScene());
    run.world.frame(0.02f);
    EXPECT_EQ(manager.target.get(), &camera.transform());
    EXPECT_EQ(shaft.target.get(), &camera.transform()) << "a shaft aims at the main camera on its own";

    GameObject& sun = GameObject::create("Sun");
    // No frame runs between this call and the check, so SetTarget has to pass the new target to
    // the shafts in its list at once.
    manager.SetTarget(&sun.transform());
    EXPECT_EQ(shaft.target.get(), &sun.transform());
}

// A lamp's shaft hangs 6 m down from (0, 10, 0); the camera stands about it, by night and by day.
class LightShaftScene : public testing::Test {
protected:
    void SetUp() override {
        look = &GameObject::create("World Look").addComponent<RenderSettings>();
        look->ambientLight = night;
        camera = &GameObject::create("Main Camera");
        GameObject& object = GameObject::createUnattached("Light Shaft");
        object.transform().setPosition({0, 10, 0});
        renderer = &object.addComponent<MeshRenderer>();
        shaft = &object.addComponent<LightShaft>();
        shaft->length = 6.0f;
        shaft->opacity = 0.5f;
        // The fade spans the 7 m from 3 to 10, and the full opacity of 0.5 is what the faded
        // values are scaled from.
        shaft->hiddenWithin = 3.0f;
        shaft->fullFrom = 10.0f;
        run.world.attach(object, *run.world.activeScene());
    }
    // The shaft's opacity with the camera there; none when it is not drawn at all.
    std::optional<float> seenFrom(Vec3 eye) {
        camera->transform().setPosition(eye);
        run.world.frame(0.02f);
        // The enabled flag is read first, because the alpha left in the material says nothing once
        // the renderer is off.
        if (!renderer->enabled()) {
            return std::nullopt;
        }
        return renderer->material.color.a;
    }

    static constexpr Color night{0.1f, 0.11f, 0.16f, 1.0f};
    static constexpr Color day{0.42f, 0.45f, 0.5f, 1.0f};
    FreshRun run;
    RenderSettings* look = nullptr;
    GameObject* camera = nullptr;
    MeshRenderer* renderer = nullptr;
    LightShaft* shaft = nullptr;
};

TEST_F(LightShaftScene, FadesOutAsTheCameraComesNearAnyPartOfTheBeam) {
    struct Case {
        const char* where;
        Vec3 eye;
        std::optional<float> opacity;
    };
    // Distance is taken to the nearest point of the beam, which runs from y = 10 to y = 4. From
    // (0, 1, 0) that is 3 m, which still counts as hidden. From (6.5, 8, 0) it is 6.5 m, so (6.5 -
    // 3) / (10 - 3) = 0.5 of the full 0.5 gives 0.25.
    const std::vector<Case> cases = {
        {"inside the beam", {0, 7, 0}, std::nullopt},
        {"2 m beside it", {2, 6, 0}, std::nullopt},
        {"3 m under its foot", {0, 1, 0}, std::nullopt}, // 9 m from the lamp, yet in the light
        {"half way", {6.5f, 8, 0}, 0.25f},
        {"at full distance", {0, 8, 10}, 0.5f},
        {"far off", {200, 5, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::optional<float> seen = seenFrom(c.eye);
        // Stops here on a mismatch, so the expected value is not dereferenced when it is empty.
        ASSERT_EQ(seen.has_value(), c.opacity.has_value());
        if (seen) {
            EXPECT_NEAR(*seen, *c.opacity, 1e-4f);
        }
    }
}

TEST_F(LightShaftScene, ShowsOnlyInTheDark) {
    ASSERT_NEAR(seenFrom({40, 5, 0}).value_or(0.0f), 0.5f, 1e-3f);
    look->ambientLight = day;
    EXPECT_EQ(seenFrom({40, 5, 0}), std::nullopt) << "not drawn by day";
    look->ambientLight = night;
    EXPECT_TRUE(seenFrom({40, 5, 0}).has_value()) << "back at dusk";
}

// Each blade is seen from both sides: every triangle winds toward the normal of its corners (the
// renderer culls the others), and the blades reach from the lamp's radius down to the foot's.
TEST(LightShaft, BladesFaceBothWaysFromTheLampDownToTheFoot) {
    const MeshData mesh = LightShaft::bladeMesh(6.0f, 0.3f, 2.0f);
    // Four triangles per blade: a flat quad takes two, and its back takes two more.
    ASSERT_EQ(mesh.triangleCount(), static_cast<std::size_t>(LightShaft::blades * 4));
    struct Face {
        Vec3 centre;
        Vec3 out;
    };
    std::vector<Face> faces;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position;
        const Vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        // The winding decides the direction of this cross product; a triangle without area would
        // give NaN here and fail the comparison below.
        const Vec3 out = glm::normalize(glm::cross(b - a, c - a));
        EXPECT_GT(glm::dot(out, mesh.vertices[mesh.indices[t]].normal), 0.99f) << "triangle " << t / 3;
        faces.push_back({(a + b + c) / 3.0f, out});
    }
    for (const Face& face : faces) {
        EXPECT_TRUE(std::ranges::any_of(faces, [&](const Face& other) {
            return glm::distance(other.centre, face.centre) < 1e-5f && glm::dot(other.out, face.out) < -0.99f;
        })) << "a twin facing the other way";
    }
    for (const MeshData::Vertex& v : mesh.vertices) {
        const bool top = v.position.y == 0.0f;
        EXPECT_TRUE(top || v.position.y == -6.0f);
        EXPECT_NEAR(std::hypot(v.position.x, v.position.z), top ? 0.3f : 2.0f, 1e-5f);
        EXPECT_FLOAT_EQ(v.uv.y, top ? 1.0f : 0.0f) << "the picture's top at the lamp";
    }
}

} // namespace
} // namespace hb::test
