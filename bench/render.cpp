// Frames per second and draw calls of a small driving scene (a 1 km height-field terrain, a box truck
// on four wheels, fifty trees, sun shadows) at 1280 x 720, at render scales of 100 % and 50 % of the
// pixels, next to a frame that only clears, and with the cab's two live rear-view mirrors (small
// mirrored views looking back) drawn over it.
#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/HeightField.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/TerrainRenderer.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// Renders frames into an offscreen window and reports their rate and the renderer's statistics.
// All three benchmarks go through runFrames(), which opens the window, builds either the driving
// scene or a single clearing camera, runs a few untimed frames and then times the rest. They
// differ only in the scene, the render scale and whether addRearViews() adds its two cameras. The
// objects never move between frames, so each run draws the same view throughout.
constexpr float kTerrainSize = 1000.0f; // metres
constexpr int kTerrainSamples = 129;
constexpr int kTrees = 50;

// Returns null after logging the error when no window can be opened, and the caller has to check.
// Vsync is off so that the display's refresh does not cap the frame rate.
std::unique_ptr<hb::Window> openWindow() {
    hb::Window::Settings settings;
    settings.size = {1280, 720};
    settings.offscreen = true;
    settings.vsync = false;
    hb::Window::OpenResult opened = hb::Window::open(settings);
    if (!opened.window) {
        hb::Log::error("bench_render: " + opened.error);
    }
    return std::move(opened.window);
}

// The position is relative to the parent, or to the world when there is none. The renderer is
// returned so that the caller can adjust the object further, as the tyres do.
hb::MeshRenderer& part(const char* name, hb::MeshShape shape, hb::Vec3 size, hb::Vec3 position,
                       hb::Color colour, hb::Transform* parent = nullptr) {
    hb::GameObject& object = hb::GameObject::create(name);
    if (parent != nullptr) {
        object.transform().setParent(parent, false);
    }
    object.transform().setLocalPosition(position);
    hb::MeshRenderer& renderer = object.addComponent<hb::MeshRenderer>();
    renderer.shape = shape;
    renderer.size = size;
    renderer.material.color = colour;
    return renderer;
}

void buildDrivingScene() {
    hb::GameObject& eye = hb::GameObject::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPositionAndRotation({500.0f, 14.0f, 480.0f}, hb::math::euler(12.0f, 0.0f, 0.0f));
    eye.addComponent<hb::Camera>();

    hb::GameObject& sun = hb::GameObject::create("Sun");
    sun.transform().setRotation(hb::math::euler(50.0f, -30.0f, 0.0f));
    sun.addComponent<hb::Light>().lightType = hb::Light::Type::Directional;

    hb::HeightField field;
    field.columns = kTerrainSamples;
    field.rows = kTerrainSamples;
    // 129 samples enclose 128 cells, so a cell is 1000 / 128 = 7.8125 metres wide.
    field.cellSize = kTerrainSize / static_cast<float>(kTerrainSamples - 1);
    for (int row = 0; row < kTerrainSamples; ++row) {
        for (int column = 0; column < kTerrainSamples; ++column) {
            field.heights.push_back(3.0f * std::sin(0.05f * static_cast<float>(column)) *
                                    std::cos(0.07f * static_cast<float>(row)));
        }
    }
    hb::TerrainRenderer& terrain = hb::GameObject::create("Terrain").addComponent<hb::TerrainRenderer>();
    terrain.material.color = {0.4f, 0.55f, 0.3f, 1.0f};
    // The field is moved into the shared pointer, which avoids copying its 16641 heights. The
    // local is not to be used after this.
    terrain.setHeights(std::make_shared<const hb::HeightField>(std::move(field)));

    hb::GameObject& truck = hb::GameObject::create("Truck");
    truck.transform().setPosition({500.0f, 4.0f, 500.0f});
    part("Body", hb::MeshShape::Box, {2.5f, 1.5f, 6.0f}, {0, 1.2f, -0.5f}, {0.7f, 0.2f, 0.1f, 1.0f},
         &truck.transform());
    part("Cab", hb::MeshShape::Box, {2.5f, 2.0f, 2.0f}, {0, 1.5f, 3.5f}, {0.8f, 0.8f, 0.8f, 1.0f},
         &truck.transform());
    for (int wheel = 0; wheel < 4; ++wheel) {
        // The lowest bit picks the side and the half of the count picks the axle: wheel 0 is at x
        // -1.4, z 2.5 and wheel 3 at x 1.4, z -2.5.
        hb::MeshRenderer& tyre = part("Wheel", hb::MeshShape::Cylinder, {1.0f, 0.5f, 1.0f},
                                      {wheel % 2 == 0 ? -1.4f : 1.4f, 0.5f, wheel < 2 ? 2.5f : -2.5f},
                                      {0.1f, 0.1f, 0.1f, 1.0f}, &truck.transform());
        // A cylinder stands upright along y, as the trunks do, so it is turned a quarter about z
        // to lie across the truck.
        tyre.transform().setLocalRotation(hb::math::euler(0.0f, 0.0f, 90.0f));
    }

    for (int tree = 0; tree < kTrees; ++tree) {
        // Each tree turns 2.4 radians, about 137.5 degrees, and moves 3 metres further out, which
        // spreads them in a spiral around the truck from 20 to 167 metres. Tree 1 lands near x
        // 515.5, z 483.
        const float angle = static_cast<float>(tree) * 2.4f;
        const float radius = 20.0f + 3.0f * static_cast<float>(tree);
        const hb::Vec3 at{500.0f + radius * std::sin(angle), 0.0f, 500.0f + radius * std::cos(angle)};
        // Trees start from height 0 and do not follow the terrain. The trunk reaches from 0 to 3,
        // and the 6 metre crown centred at 6 starts where it ends.
        part("Trunk", hb::MeshShape::Cylinder, {0.4f, 3.0f, 0.4f}, at + hb::Vec3(0, 1.5f, 0),
             {0.4f, 0.3f, 0.2f, 1.0f});
        part("Crown", hb::MeshShape::Cone, {3.0f, 6.0f, 3.0f}, at + hb::Vec3(0, 6.0f, 0),
             {0.2f, 0.45f, 0.2f, 1.0f});
    }
}

// Two small mirrored views from beside the cab, looking back, in the top corners of the screen.
void addRearViews() {
    for (const float side : {-1.0f, 1.0f}) {
        hb::GameObject& mirror = hb::GameObject::create("Rear View");
        // World coordinates, not children of the truck: the views sit 1.5 metres to either side of
        // x 500, so moving the truck means moving them too. The yaw is 183 degrees for side -1 and
        // 177 for side 1.
        mirror.transform().setPositionAndRotation({500.0f + side * 1.5f, 6.5f, 503.0f},
                                                  hb::math::euler(3.0f, 180.0f - side * 3.0f, 0.0f));
        hb::Camera& view = mirror.addComponent<hb::Camera>();
        view.depth = 1.0f;
        view.mirrored = true;
        view.fieldOfView = 24.0f;
        view.farClipPlane = 300.0f;
        // Fractions of the screen. The right view spans 0.77 to 0.85 and the left 0.15 to 0.23,
        // equally far from their edges; at 1280 x 720 each is about 102 by 180 pixels.
        view.rect = {side < 0.0f ? 0.15f : 0.77f, 0.72f, 0.08f, 0.25f};
    }
}

void runFrames(benchmark::State& state, bool scene, float renderScale, bool rearViews = false) {
    std::unique_ptr<hb::Window> window = openWindow();
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    {
        // The inner block ends the world first and then the render system, both while the window
        // they draw to is still open.
        hb::RenderSystem system(*window);
        hb::World world;
        world.addSystem(system);
        hb::QualitySettings::setQualityLevel(scene ? 4 : 0);
        // Quality and scale are set through static calls, so every run sets both and does not rely
        // on what the previous benchmark left.
        hb::QualitySettings::setRenderScale(renderScale);
        if (scene) {
            buildDrivingScene();
            if (rearViews) {
                addRearViews();
            }
        } else {
            hb::GameObject::create("Camera").addComponent<hb::Camera>().clearFlags =
                hb::Camera::ClearFlags::SolidColor;
        }
        // These frames keep one-time work of the first frames out of the timing.
        for (int i = 0; i < 3; ++i) {
            world.frame(0.025f);
        }
        for (auto _ : state) {
            world.frame(0.025f);
            // Inside the timed loop, so the time it takes counts as part of the frame.
            system.renderer().finish();
        }
        // kIsRate divides the count by the elapsed time: 200 frames in half a second give 400.
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // The statistics are reported as read, not divided by the iterations, and are taken before
        // the system leaves the world.
        state.counters["draw_calls"] = system.stats().drawCalls;
        state.counters["material_changes"] = system.stats().materialChanges;
        state.counters["triangles"] = system.stats().triangles;
        state.counters["scene_pixels"] = static_cast<double>(system.stats().scenePixels);
        world.removeSystem(system);
    }
}

void BM_EmptyClearOnlyFrame(benchmark::State& state) {
    runFrames(state, false, 1.0f);
}
// The argument: the render scale in per cent of the screen's pixels.
void BM_DrivingSceneFrame(benchmark::State& state) {
    // The argument 50 becomes a scale of 0.5, which keeps half of the pixels, not half of each
    // side.
    runFrames(state, true, static_cast<float>(state.range(0)) / 100.0f);
}

void BM_DrivingSceneWithRearViewsFrame(benchmark::State& state) {
    // Runs at full scale, so its difference from the driving scene at 100 is the cost of the two
    // views.
    runFrames(state, true, 1.0f, true);
}

// Real time makes the rate and the iteration count follow the wall clock, so waiting that uses no
// processor time is counted too.
BENCHMARK(BM_EmptyClearOnlyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrivingSceneFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrivingSceneWithRearViewsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
