// The UI's share of a frame for a HUD of 120 graphics (60 pictures, 60 texts) with two fingers on it:
// layout and pointer events, and the triangles the canvas turns into (no GPU involved).
#include "platform/core/Runtime.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasWalk.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiResources.hpp"
#include "platform/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace hb;

// Both benchmarks create their World before calling this, since the objects made here need one to
// live in.
void buildHud() {
    GameObject& root = GameObject::create("MainUI");
    root.addComponent<ui::Canvas>();
    for (int i = 0; i < 60; ++i) {
        GameObject& item = GameObject::create("item " + std::to_string(i));
        item.transform().setParent(&root.transform(), false);
        auto& rect = item.addComponent<ui::RectTransform>();
        const float fx = static_cast<float>(i % 10) / 10.0f;
        // The integer division picks the row and the remainder the column: item 37 is in column 7
        // of row 3, so fx is 0.7 and fy 0.5, and its anchors end at 0.79 and 0.65, short of the
        // next cell.
        const float fy = static_cast<float>(i / 10) / 6.0f;
        rect.setAnchors({fx, fy}, {fx + 0.09f, fy + 0.15f});
        rect.setSizeDelta({0, 0});
        item.addComponent<ui::Image>();
        GameObject& caption = GameObject::create("caption");
        caption.transform().setParent(&item.transform(), false);
        caption.addComponent<ui::RectTransform>().stretchToParent();
        auto& text = caption.addComponent<ui::Text>();
        text.text = "Speed 120 km/h";
        text.fontSize = 18;
    }
}

void BM_UiLayoutAndPointersOfAHud(benchmark::State& state) {
    World world;
    ui::UiSystem system(nullptr);
    system.setScreenSize({1920, 1080});
    world.addSystem(system);
    buildHud();
    float x = 100;
    for (auto _ : state) {
        // The steering finger moves on every pass: 107, 114 and so on up to 1801, then back to
        // 100.
        x = x > 1800 ? 100 : x + 7;
        Pointer steer{0, {x, 200}, {7, 0}, true, false, false, false};
        Pointer gas{1, {1800, 150}, {0, 0}, true, state.iterations() == 0, false, false};
        // Handed over anew before each frame, so that the timed frame has both fingers to deal
        // with as well as the layout.
        system.injectPointers({steer, gas});
        world.frame(0.025f);
    }
}
BENCHMARK(BM_UiLayoutAndPointersOfAHud)->Unit(benchmark::kMicrosecond);

void BM_UiTrianglesOfAHud(benchmark::State& state) {
    World world;
    // No UiSystem exists in this benchmark, so the screen size is set directly.
    ui::Screen::setSize({1920, 1080});
    buildHud();
    // One frame runs before the timing starts and none inside the loop, so every pass turns the
    // same unchanged HUD into triangles.
    world.frame(0.025f);
    ui::UiResources resources(std::string(HB_SOURCE_DIR) + "/assets");
    ui::Font::setFolder(std::string(HB_SOURCE_DIR) + "/assets/fonts");
    ui::UiMesh mesh(resources);
    for (auto _ : state) {
        // Without this the triangles of earlier passes would pile up, and both the time and the
        // vertex counter would grow with the number of passes.
        mesh.clear();
        for (const ui::PlacedGraphic& placed : ui::CanvasWalk::graphics()) {
            // The clip belongs to the graphic that follows, so it has to be set before populate
            // adds to the mesh.
            mesh.setClip(placed.clip);
            placed.graphic->populate(mesh);
        }
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    // The mesh still holds the last pass alone, so this is the count for one HUD and not a total.
    state.counters["vertices"] = static_cast<double>(mesh.vertices().size());
}
BENCHMARK(BM_UiTrianglesOfAHud)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
