/*
 * Runs the UI's part of a frame: beginFrame sizes the canvases and passes pointers to the
 * dispatcher, render draws the canvases, and afterGui draws the immediate overlays on top. The
 * last two share one mesh, which each clears before filling, and the decision in
 * drawingThisFrame_. Without a window there is no Drawing, so layout and input still run but
 * nothing is drawn. An open advert keeps pointers from the dispatcher.
 */
#include "platform/ui/UiSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Window.hpp"
#include "platform/ui/AdvertOverlay.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasWalk.hpp"
#include "platform/ui/DevOverlay.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UiMesh.hpp"
#include "platform/ui/UiResources.hpp"
#include "platform/ui/internal/GuiCommands.hpp"
#include "platform/ui/internal/OverlayDrawing.hpp"
#include "platform/ui/internal/UiRenderer.hpp"

#include <algorithm>

namespace hb::ui {
namespace {
UiSystem*& currentSystem() {
    static UiSystem* system = nullptr;
    return system;
}
} // namespace

// What only a system with a window needs. The mesh holds a reference to the resources, so they
// must be declared, and thus built, before it.
struct UiSystem::Drawing {
    explicit Drawing(const std::filesystem::path& assets)
        : resources(assets)
        , mesh(resources) {}

    UiResources resources;
    UiMesh mesh;
    UiRenderer renderer;
};

// The newest system becomes the current one and remembers its predecessor, which the destructor
// puts back.
UiSystem::UiSystem(Window* window, std::filesystem::path assets)
    : window_(window)
    , previous_(currentSystem()) {
    Font::setFolder(assets / "fonts");
    if (window_ != nullptr) {
        drawing_ = std::make_unique<Drawing>(assets);
    }
    currentSystem() = this;
}

UiSystem::~UiSystem() {
    if (currentSystem() == this) {
        currentSystem() = previous_;
    }
}

UiSystem* UiSystem::current() {
    return currentSystem();
}

void UiSystem::setPointerSource(std::function<std::vector<Pointer>()> source) {
    source_ = std::move(source);
}

void UiSystem::injectPointers(std::vector<Pointer> pointers) {
    injected_ = std::move(pointers);
}

// With a window the size given here has no effect on Screen, as layout reads the drawable size
// instead.
void UiSystem::setScreenSize(Vec2 pixels) {
    screenSize_ = pixels;
    if (window_ == nullptr) {
        Screen::setSize(pixels);
    }
}

void UiSystem::setDevOverlay(DevOverlay* overlay) {
    devOverlay_ = overlay;
}

std::vector<Pointer> UiSystem::framePointers() {
    std::vector<Pointer> pointers;
    // Injected pointers replace the other sources for one frame. An injected empty list still
    // counts and means a frame without pointers.
    if (injected_) {
        pointers = std::move(*injected_);
        injected_.reset();
    } else if (source_) {
        pointers = source_();
    } else if (const InputSystem* input = InputSystem::current()) {
        pointers = input->pointers();
    }
    // An overlay that wants the mouse takes only that pointer; touches still reach the UI,
    // whichever source they came from.
    if (devOverlay_ != nullptr && devOverlay_->wantsMouse()) {
        std::erase_if(pointers, [](const Pointer& p) { return p.id == Pointer::mouseId; });
    }
    return pointers;
}

void UiSystem::layout() {
    if (window_ != nullptr) {
        Screen::setSize(Vec2(window_->drawableSize()));
    } else if (screenSize_) {
        Screen::setSize(*screenSize_);
    }
    for (Canvas* canvas : CanvasWalk::rootCanvases()) {
        canvas->applyScreen(Screen::size());
    }
}

void UiSystem::beginFrame() {
    layout();
    const std::vector<Pointer> pointers = framePointers();
    if (AdvertOverlay::isShowing()) {
        if (drawing_ == nullptr || !drawEveryFrame_) {
            // Nobody could see or close it in a run without a live picture.
            Log::info("House advert shown in a run without a live picture; closed at once");
            AdvertOverlay::close();
            return;
        }
        // The advert takes every pointer; only a release on its close button does something.
        dispatcher_.cancelAll();
        const Rect close = AdvertOverlay::closeButtonRect(Screen::size());
        if (std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) {
                // A lift flagged as canceled does not close the advert, even over the button.
                return p.up && !p.canceled && close.contains(p.position);
            })) {
            AdvertOverlay::close();
        }
        // Returning here also keeps the closing release from reaching a widget underneath.
        return;
    }
    dispatcher_.process(pointers);
}

bool UiSystem::drawsThisFrame() const {
    const RenderSystem* render = RenderSystem::current();
    // When frames are not all drawn, a pending screenshot still gets its picture.
    return drawing_ != nullptr && (drawEveryFrame_ || (render != nullptr && render->screenshotPending()));
}

void UiSystem::render() {
    // Decided once and kept for afterGui, so both halves of the frame agree even if the pending
    // screenshot changes in between.
    drawingThisFrame_ = drawsThisFrame();
    if (!drawingThisFrame_) {
        return;
    }
    // Repeated after beginFrame, so a window resized or a root canvas added since then is drawn at
    // the current size.
    layout();
    drawCanvases();
}

void UiSystem::drawCanvases() {
    if (drawing_ == nullptr) {
        return;
    }
    UiMesh& mesh = drawing_->mesh;
    mesh.clear();
    for (const PlacedGraphic& placed : CanvasWalk::graphics()) {
        if (placed.drawn) {
            // Set for every drawn graphic, even with no clip, or the previous graphic's rectangle
            // would carry over; batches take the clip when vertices are added.
            mesh.setClip(placed.clip);
            placed.graphic->populate(mesh);
        }
    }
    drawing_->renderer.draw(mesh, window_->drawableSize(), window_->framebuffer());
}

void UiSystem::afterGui() {
    if (drawingThisFrame_) {
        UiMesh& mesh = drawing_->mesh;
        mesh.clear();
        const Vec2 screen = Screen::size();
        OverlayDrawing::appendGui(mesh, screen);
        // An advert whose picture cannot be added is closed, since it would otherwise go on
        // holding back input unseen.
        if (AdvertOverlay::isShowing() && !OverlayDrawing::appendAdvert(mesh, screen)) {
            Log::error("House advert picture '" + AdvertOverlay::picture().string() +
                       "' cannot be shown; the advert closes");
            AdvertOverlay::close();
        }
        drawing_->renderer.draw(mesh, window_->drawableSize(), window_->framebuffer());
        if (devOverlay_ != nullptr) {
            devOverlay_->draw(window_->framebuffer());
        }
    }
    // Cleared in undrawn frames too, or the commands would pile up until the next drawn one.
    GuiCommands::list().clear();
    // Reset so that a later afterGui without a render before it draws nothing.
    drawingThisFrame_ = false;
}

} // namespace hb::ui
