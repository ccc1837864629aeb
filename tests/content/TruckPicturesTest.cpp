// Every truck as a player first sees it: standing on the asphalt loop in the afternoon sun, seen from
// its front quarter on the sunny side. Its models load and draw: the truck covers a good part of the
// picture, and its sunlit body is not dark all over (as faces turned inside out would draw it). Loaded
// beds, the trailer and the whole fleet side by side are pictured too. Set HB_TRUCK_PICTURES to a folder
// to keep the pictures there (drawn larger, with shadows and the landscape).
#include "../player/FreshRun.hpp"
#include "../vehicle/TestWorldRun.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/GameManager.hpp"
#include "objectives/AutopilotRoute.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/scene/SceneManager.hpp"
#include "support/TempDir.hpp"
#include "vehicle/TruckController.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

// Where to keep the pictures; none in a plain test run, which draws them small and plain.
const char* keptIn() {
    return std::getenv("HB_TRUCK_PICTURES");
}
// Where the sun stands, seen from the ground (the driving scene's sun shines the other way).
const Vec3 towardSun = glm::normalize(Vec3{0.38f, 0.74f, -0.55f});

class RoadsidePictures : public testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Window::Settings settings;
        settings.size = keptIn() ? glm::ivec2{800, 450} : glm::ivec2{320, 180};
        settings.offscreen = true;
        settings.vsync = false;
        Window::OpenResult opened = Window::open(settings);
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        render = std::make_unique<RenderSystem>(*window);
        render->setDrawEveryFrame(false); // only the pictures
        qualityBefore = QualitySettings::qualityLevel();
        QualitySettings::setQualityLevel(keptIn() ? 2 : 0); // shadows for a look, plain for the checks
        run = std::make_unique<FreshRun>();
        AssetFolder::set(TestWorldRun::assets());
        scenes = std::make_unique<SceneManager>(run->world, TestWorldRun::assets());
        physics = std::make_unique<PhysicsWorld>(run->world, collisionLayersOf(scenes->settings()));
        run->world.addSystem(*render);
        auto level = std::make_shared<Level>("pictures", Level::GameType::Free, "Pictures");
        GameManager::instance().setCurrentLevel(level);
        ASSERT_NE(scenes->loadSceneNow("Mountains"), nullptr);
        if (keptIn() == nullptr) {
            // The landscape costs a software renderer seconds a picture; the road alone shows the trucks.
            for (const char* scenery : {"Terrain", "Trees", "Rocks"}) {
                if (GameObject* found = run->world.find(scenery)) {
                    found->setActive(false);
                }
            }
        }
        addDaylight();
        const GameObject* missions = scenes->resources().load("Missions");
        ASSERT_NE(missions, nullptr);
        // A straight stretch of the loop a little way along the free-roam route, clear of where the loop
        // closes on itself at the start.
        const Transform* route = missions->transform().find("StartPosition/Route");
        ASSERT_NE(route, nullptr);
        const std::vector<Vec3>& points = route->gameObject().getComponent<AutopilotRoute>()->points;
        ASSERT_GT(points.size(), 20u);
        spot = points[15];
        heading = math::lookRotation(points[16] - points[14], math::up);
        GameObject& eye = GameObject::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        camera->fieldOfView = 35.0f;
        camera->farClipPlane = 900.0f;
    }

    void TearDown() override {
        physics.reset();
        scenes.reset();
        run.reset();
        render.reset();
        window.reset();
        QualitySettings::setQualityLevel(qualityBefore);
        Log::setEcho(true);
    }

    void addDaylight() {
        GameObject& look = GameObject::create("World Look");
        RenderSettings& settings = look.addComponent<RenderSettings>();
        settings.ambientLight = {0.42f, 0.45f, 0.5f, 1.0f};
        settings.fog = true;
        settings.fogColor = {0.68f, 0.76f, 0.84f, 1.0f};
        settings.fogDensity = 0.003f;
        GameObject& sun = GameObject::create("Sun");
        sun.transform().setRotation(math::lookRotation(-towardSun, math::up));
        Light& light = sun.addComponent<Light>();
        light.lightType = Light::Type::Directional;
        light.color = {1.0f, 0.95f, 0.86f, 1.0f};
        light.intensity = 1.1f;
    }

    // The truck standing at `at` (the road by default), not yet settled; null when it does not load.
    GameObject* spawn(const std::string& name, int itemIndex, std::optional<Vec3> at = std::nullopt) {
        GameManager::instance().getCurrentLevel().itemIndex = itemIndex;
        const GameObject* original = scenes->resources().load("Trucks/" + name);
        if (original == nullptr) {
            return nullptr;
        }
        GameManager::instance().getCurrentLevel().hasTrailer =
            original->getComponentInChildren<TrailerController>() != nullptr;
        return &instantiate(*original, at.value_or(spot) + Vec3{0, 2, 0}, heading);
    }

    void settle() {
        for (int i = 0; i < 120; ++i) {
            run->world.frame(0.025f);
        }
    }

    // A flat asphalt yard across the road at the spot, as high as the highest ground under it (the ground
    // beside the road may rise above it); returns how far its top lies above the road.
    float yard(float width, float depth) {
        run->world.frame(0.025f); // the scene's colliders into the physics world
        const Vec3 forward = heading * math::forward;
        const Vec3 across = glm::normalize(glm::cross(math::up, forward));
        float rise = 0.0f;
        for (float x = -0.5f; x <= 0.5f; x += 0.125f) {
            for (float z = -0.5f; z <= 0.5f; z += 0.25f) {
                const Vec3 above = spot + across * (x * width) + forward * (z * depth) + Vec3{0, 40, 0};
                RaycastHit hit;
                if (physics->raycast(above, -math::up, hit, 80.0f,
                                     physics->layers().mask({"Terrain", "Asphalt"}))) {
                    rise = std::max(rise, hit.point.y - spot.y);
                }
            }
        }
        const float thickness = 0.2f + rise;
        GameObject& slab = GameObject::create("Yard");
        slab.setLayer(Physics::nameToLayer("Asphalt"));
        slab.transform().setPositionAndRotation(spot + Vec3{0, rise - 0.5f * thickness, 0}, heading);
        slab.addComponent<BoxCollider>().size = {width, thickness, depth};
        MeshRenderer& look = slab.addComponent<MeshRenderer>();
        look.size = {width, thickness, depth};
        look.material.color = {0.28f, 0.28f, 0.3f, 1.0f};
        return rise;
    }

    // The camera in front of the trucks' sunny quarter, far enough back to frame all their solid boxes;
    // `frontal` turns it toward the trucks' fronts (for a row of them side by side).
    void aimAt(const std::vector<GameObject*>& trucks, float frontal = 0.0f) {
        Vec3 low(1e9f), high(-1e9f);
        std::vector<BoxCollider*> boxes;
        for (const GameObject* truck : trucks) {
            truck->getComponentsInChildren<BoxCollider>(boxes);
        }
        for (const BoxCollider* box : boxes) {
            for (const float sx : {-0.5f, 0.5f}) {
                for (const float sz : {-0.5f, 0.5f}) {
                    const Vec3 corner =
                        box->transform().transformPoint(box->center + box->size * Vec3{sx, 0.5f, sz});
                    low = glm::min(low, corner);
                    high = glm::max(high, corner);
                }
            }
        }
        const Vec3 middle = 0.5f * (low + high);
        const float reach = glm::length(high - low);
        const Vec3 forward = heading * math::forward;
        const Vec3 across = glm::normalize(glm::cross(math::up, forward));
        const Vec3 side = across * (glm::dot(across, towardSun) > 0 ? 1.0f : -1.0f);
        const Vec3 toward = glm::normalize(forward * (0.9f + frontal) + side * 0.75f + math::up * 0.28f);
        const Vec3 from = middle + toward * reach * (1.9f - 0.75f * std::min(frontal, 1.0f));
        camera->transform().setPosition(from);
        camera->transform().setRotation(math::lookRotation(middle - from, math::up));
    }

    Image picture() {
        const std::string file = (folder.path() / "picture.png").string();
        render->requestScreenshot(file);
        run->world.frame(0.025f);
        std::optional<Image> image = Image::load(file);
        return image ? *image : Image();
    }

    void keep(const Image& image, const std::string& name) {
        if (keptIn() != nullptr) {
            image.savePng((std::filesystem::path(keptIn()) / (name + ".png")).string());
        }
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<FreshRun> run;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<PhysicsWorld> physics;
    Camera* camera = nullptr;
    int qualityBefore = 0;
    Vec3 spot{0.0f};
    Quat heading{1, 0, 0, 0};
    TempDir folder;
};

struct Coverage {
    float share = 0;      // of the picture's pixels that the truck changed
    float brightness = 0; // mean of those pixels, 0..255
};

Coverage compare(const Image& empty, const Image& withTruck) {
    Coverage c;
    int changed = 0;
    double sum = 0;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            const glm::ivec4 a(empty.pixel(x, y)), b(withTruck.pixel(x, y));
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) > 24) {
                ++changed;
                sum += (b.x + b.y + b.z) / 3.0;
            }
        }
    }
    c.share = static_cast<float>(changed) / static_cast<float>(empty.width() * empty.height());
    c.brightness = changed > 0 ? static_cast<float>(sum / changed) : 0.0f;
    return c;
}

struct Shot {
    std::string truck;
    int itemIndex; // -1: empty
};

TEST_F(RoadsidePictures, EveryTruckDrawsInItsColoursOnTheRoad) {
    std::vector<Shot> shots;
    for (const std::string& name : Vehicles::instance().getVehicleNames()) {
        shots.push_back({name, -1});
    }
    // A loaded bed of each cargo kind, and the trailer with its load.
    shots.insert(shots.end(), {{"Mack DM600", 0},
                               {"Ford F550", 3},
                               {"Man TGM", 1},
                               {"AM General M939", 2},
                               {"Daf XF105", 4},
                               {"Man TGX", 1}});
    for (const Shot& shot : shots) {
        const std::string label =
            shot.truck + (shot.itemIndex >= 0 ? " cargo " + std::to_string(shot.itemIndex) : "");
        GameObject* truck = spawn(shot.truck, shot.itemIndex);
        if (truck == nullptr) {
            ADD_FAILURE() << label << " does not load";
            continue;
        }
        settle();
        aimAt({truck});
        const Image with = picture();
        truck->setActive(false);
        const Image without = picture();
        run->world.destroy(*truck);
        ASSERT_FALSE(with.empty()) << label;
        const Coverage c = compare(without, with);
        EXPECT_GT(c.share, 0.04f) << label;
        EXPECT_GT(c.brightness, 40.0f) << label;
        keep(with, label);
    }
}

// The catalogue in two rows of seven, side by side on a yard: sizes and silhouettes next to each other.
TEST_F(RoadsidePictures, TheFleetLinesUpSideBySide) {
    const std::vector<std::string> names = Vehicles::instance().getVehicleNames();
    constexpr float spacing = 8.0f;
    const Vec3 floor = spot + Vec3{0, yard(7 * spacing + 10.0f, 40.0f), 0};
    const Vec3 across = glm::normalize(glm::cross(math::up, heading * math::forward));
    for (std::size_t row = 0; row * 7 < names.size(); ++row) {
        std::vector<GameObject*> trucks;
        for (std::size_t i = row * 7; i < std::min(names.size(), row * 7 + 7); ++i) {
            const float offset = (static_cast<float>(i - row * 7) - 3.0f) * spacing;
            GameObject* truck = spawn(names[i], -1, floor + across * offset);
            ASSERT_NE(truck, nullptr) << names[i];
            trucks.push_back(truck);
        }
        settle();
        aimAt(trucks, 1.2f);
        const Image with = picture();
        for (GameObject* truck : trucks) {
            truck->setActive(false);
        }
        const Image without = picture();
        EXPECT_GT(compare(without, with).share, 0.025f) << "row " << row + 1;
        keep(with, "Fleet " + std::to_string(row + 1));
        for (GameObject* truck : trucks) {
            run->world.destroy(*truck);
        }
    }
}

} // namespace
} // namespace hb::test
