#pragma once

// A run of the test world with the test truck: shared by the truck's tests and its benchmark, so both
// measure and check the same bodies. Plain C++, no test framework.

#include "../player/FreshRun.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/scene/SceneManager.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/TruckController.hpp"

#include <filesystem>
#include <memory>

namespace hb::test {

// The layers and collision matrix of the project settings, as the physics world takes them.
inline CollisionLayers collisionLayersOf(const ProjectSettings& settings) {
    CollisionLayers layers;
    for (int a = 0; a < CollisionLayers::count; ++a) {
        layers.setName(a, settings.layerName(a));
        for (int b = 0; b <= a; ++b) {
            layers.setCollides(a, b, settings.layersCollide(a, b));
        }
    }
    return layers;
}

// The test world loaded from its scene file, physics on the project's layers, and the test truck (with
// its trailer) spawned at the start position on a level that loads the box cargo on both: 8 boxes in the
// bed and 12 on the trailer.
class TestWorldRun {
public:
    static constexpr const char* sceneName = "TestWorld";
    static constexpr const char* truckPath = "Trucks/TestTruck";
    static constexpr int boxCargo = 3;

    TestWorldRun() {
        AssetFolder::set(assets());
        auto level = std::make_shared<Level>("test run", Level::GameType::Offroad, sceneName);
        level->itemIndex = boxCargo;
        level->hasTrailer = true;
        GameManager::instance().setCurrentLevel(level);
        scenes.loadSceneNow(sceneName);
    }

    static std::filesystem::path assets() { return std::filesystem::path(HB_SOURCE_DIR) / "assets"; }

    // The truck, placed 2 units above the start position as a level start places it; null when the
    // resource does not load.
    TruckController* spawnTruck(std::string_view path = truckPath) {
        const GameObject* original = scenes.resources().load(path);
        GameObject* start = run.world.findWithTag("StartPosition");
        if (original == nullptr || start == nullptr) {
            return nullptr;
        }
        GameObject& truck = instantiate(*original, start->transform().position() + Vec3{0, 2, 0},
                                        start->transform().rotation());
        return truck.getComponent<TruckController>();
    }

    void frames(int count, float length = 0.025f) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(length);
        }
    }

    FreshRun run;
    SceneManager scenes{run.world, assets()};
    PhysicsWorld physics{run.world, collisionLayersOf(scenes.settings())};
};

} // namespace hb::test
