#pragma once

// The UI's part of the frame. Each frame it lays out every canvas for the screen, turns the frame's
// pointers into pointer events (before the frame hooks, so handlers run before update), draws the
// canvases over the 3D picture, and after the onGui hooks draws the GUI labels and boxes, the advert
// overlay and the developer overlay.
//
// Wiring in the game loop (the lead's app):
//   ui::UiSystem ui(&window);                       // after the render system; null window: no drawing
//   world.addSystem(input);  world.addSystem(render);  world.addSystem(ui);   // ui after both
//   ui.setDrawEveryFrame(false);                    // headless: as the render system is told
// Pointers come from the running InputSystem unless another source is set. The frame must be
// presented after UiSystem::afterGui (the render system presents at the end of the frame).
//
// Tests inject pointers for the next frame without an input system:
//   ui.injectPointers({Pointer{.id = 0, .position = {640, 360}, .held = true, .down = true}});

#include "platform/core/FrameSystem.hpp"
#include "platform/core/Math.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/ui/PointerDispatcher.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hb {
class Window;
}

namespace hb::ui {

class DevOverlay;

class UiSystem : public FrameSystem {
public:
    // assets: the folder sprite and font paths are looked up in.
    explicit UiSystem(Window* window, std::filesystem::path assets = "assets");
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The system of the running game, if any.
    static UiSystem* current();

    // Replaces the pointers of the running InputSystem.
    void setPointerSource(std::function<std::vector<Pointer>()> source);
    // Off: canvases and overlays are drawn only in frames that write a screenshot, and an advert
    // closes as soon as it is shown (no one could see or close it).
    void setDrawEveryFrame(bool drawEveryFrame) { drawEveryFrame_ = drawEveryFrame; }
    // Used instead of the source for the next frame only.
    void injectPointers(std::vector<Pointer> pointers);
    // The screen size without a window (with one, the window's drawable size is used).
    void setScreenSize(Vec2 pixels);
    void setDevOverlay(DevOverlay* overlay);
    PointerDispatcher& dispatcher() { return dispatcher_; }

    void beginFrame() override;
    void render() override;
    void afterGui() override;

    // Lays out every canvas for the current screen (beginFrame and render do it too).
    void layout();
    // Draws every active root canvas into the window's framebuffer (render() does this).
    void drawCanvases();

private:
    struct Drawing;
    std::vector<Pointer> framePointers();
    bool drawsThisFrame() const;

    Window* window_;
    std::unique_ptr<Drawing> drawing_;
    std::function<std::vector<Pointer>()> source_;
    std::optional<std::vector<Pointer>> injected_;
    std::optional<Vec2> screenSize_;
    DevOverlay* devOverlay_ = nullptr;
    bool drawEveryFrame_ = true;
    bool drawingThisFrame_ = false; // decided in render(), with the 3D picture
    PointerDispatcher dispatcher_;
    UiSystem* previous_ = nullptr;
};

} // namespace hb::ui
