// The world's edge in a real level: a truck driven at it flat out, head on or at a slant, is stopped
// inside the loaded world, above the ground and not wrecked, and the level goes on.
#include "PlaySession.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "streaming/AdditiveSceneManager.hpp"
#include "streaming/TerrainSection.hpp"
#include "vehicle/ImpactDamage.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

LayerMask terrainLayer() {
    return LayerMask{1} << Physics::nameToLayer("Terrain");
}

std::optional<float> terrainHeight(Vec3 at) {
    RaycastHit hit;
    if (!Physics::raycast(Vec3(at.x, 1000.0f, at.z), -math::up, hit, 2000.0f, terrainLayer())) {
        return std::nullopt;
    }
    return hit.point.y;
}

// A flat strip of ground over the hills up to the edge (and not past it), so that only the edge
// can stop the truck or wreck it.
float layApron(Vec3 edgeMiddle, Vec3 outward, float depth, float length) {
    const Vec3 along = glm::cross(math::up, outward);
    float highest = -1e9f;
    for (float in = 0.0f; in <= depth; in += 8.0f) {
        for (float side = -length / 2; side <= length / 2; side += 8.0f) {
            highest =
                std::max(highest, terrainHeight(edgeMiddle - outward * in + along * side).value_or(highest));
        }
    }
    GameObject& apron = GameObject::create("Apron");
    apron.setLayer(Physics::nameToLayer("Terrain"));
    apron.transform().setPositionAndRotation(edgeMiddle - outward * (depth / 2) + math::up * (highest + 1.0f),
                                             math::lookRotation(outward, math::up));
    apron.addComponent<BoxCollider>().size = Vec3(length, 2.0f, depth);
    return highest + 2.0f;
}

TEST(WorldBorder, ATruckDrivenAtTheEdgeFlatOutStaysInsideAboveTheGround) {
    struct Case {
        const char* edge;
        Vec3 outward;     // of the side driven at
        float slantAngle; // degrees off straight at it
    };
    for (const Case c :
         {Case{"west, head on", {-1, 0, 0}, 0.0f}, Case{"west, slanting", {-1, 0, 0}, 45.0f},
          Case{"north, glancing", {0, 0, 1}, 65.0f}, Case{"south, slanting", {0, 0, -1}, -30.0f}}) {
        SCOPED_TRACE(c.edge);
        PlaySession session;
        ASSERT_TRUE(session.launchLevel(0));
        session.seconds(1);
        const std::vector<TerrainSection*> sections = findObjectsOfType<TerrainSection>();
        ASSERT_EQ(sections.size(), 1u) << "level 0 plays on one section";
        const SectionExtent world = sections.front()->extent();
        const Vec3 middle((world.minX + world.maxX) * 0.5f, 0.0f, (world.minZ + world.maxZ) * 0.5f);
        const float halfSize = (world.maxX - world.minX) * 0.5f;
        const float top = layApron(middle + c.outward * halfSize, c.outward, 100.0f, 600.0f);
        session.frames(1);

        const Vec3 heading = glm::angleAxis(glm::radians(c.slantAngle), math::up) * c.outward;
        const Vec3 start = middle + c.outward * (halfSize - 50.0f) + math::up * (top + 0.5f);
        Transform& truck = GameScript::instance()->currentVehicleController->transform();
        truck.setPositionAndRotation(start, math::lookRotation(heading, math::up));
        truck.gameObject().getComponent<Rigidbody>()->setVelocity(heading * 30.0f);
        session.holdKey("W", true);
        float farthestOut = -1e9f;
        float lowest = 1e9f;
        for (int frame = 0; frame < 240; ++frame) {
            session.frames(1);
            farthestOut = std::max(farthestOut, glm::dot(truck.position() - middle, c.outward) - halfSize);
            lowest = std::min(lowest, truck.position().y - top);
        }
        session.holdKey("W", false);
        EXPECT_LT(farthestOut, 0.0f) << "the truck's middle passed the edge";
        EXPECT_GT(lowest, -1.0f) << "the truck fell";
        EXPECT_GT(farthestOut, -8.0f) << "it reached the edge";
        EXPECT_FALSE(GameManager::instance().isGameFinished) << GameManager::instance().failureReason;
    }
}

// Whether a border wall stands at the point.
bool wallAt(Vec3 point) {
    for (const GameObject* wall : World::current().findGameObjectsWithTag(ImpactDamage::harmlessTag)) {
        const BoxCollider* box = wall->getComponent<BoxCollider>();
        const Vec3 local = wall->transform().inverseTransformPoint(point);
        if (box != nullptr && glm::all(glm::lessThanEqual(glm::abs(local - box->center), box->size * 0.5f))) {
            return true;
        }
    }
    return false;
}

// Whether the fence that shows the edge runs within 3 m of the point.
bool fenceNear(Vec3 point) {
    for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
        if (renderer->gameObject().name() != "Border Fence" || renderer->mesh() == nullptr) {
            continue;
        }
        for (const MeshData::Vertex& v : renderer->mesh()->vertices) {
            if (glm::distance(Vec2(v.position.x, v.position.z), Vec2(point.x, point.z)) < 3.0f) {
                return true;
            }
        }
    }
    return false;
}

// In free roam the town streams in east of the mountains: the side between them opens, and closes
// again on the town's side when the mountains leave.
TEST(WorldBorder, TheSideBetweenTwoLoadedSectionsOpensAndClosesWithThem) {
    PlaySession session;
    PlayerModel::instance().setSceneName("Mountains,Town"); // as a save in the town leaves it
    ASSERT_TRUE(session.launchFreeRoam());
    session.seconds(1);
    ASSERT_NE(World::current().find("Houses"), nullptr) << "the town is in";
    const Vec3 mountainsWest(-511.0f, 20.0f, 0.0f);
    const Vec3 mountainsEast(511.0f, 20.0f, 0.0f);
    const Vec3 townWest(513.0f, 20.0f, 0.0f);
    EXPECT_TRUE(wallAt(mountainsWest)) << "the world's west end";
    EXPECT_FALSE(wallAt(mountainsEast) || wallAt(townWest)) << "between the mountains and the town";
    EXPECT_TRUE(fenceNear(mountainsWest)) << "the edge shows";
    EXPECT_FALSE(fenceNear(mountainsEast) || fenceNear(townWest)) << "no fence between the sections";

    AdditiveSceneManager::Instance()->Unload("Mountains");
    ASSERT_TRUE(session.framesUntil([] { return World::current().find("Rocks") == nullptr; }, 5.0));
    session.frames(2);
    EXPECT_TRUE(wallAt(townWest)) << "the town's west side, the mountains gone";
    EXPECT_FALSE(wallAt(mountainsWest)) << "no wall left where the mountains ended";
    EXPECT_TRUE(fenceNear(townWest)) << "the fence follows the wall";
    EXPECT_FALSE(fenceNear(mountainsWest)) << "and leaves with it";
}

} // namespace
} // namespace hb::test
