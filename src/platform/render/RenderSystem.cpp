/*
 * Runs a frame in two halves: render() decides whether to draw, gathers and draws, and endFrame()
 * saves waiting screenshots and presents. Both halves share drawn_, so a frame that was not drawn
 * is neither saved nor shown, and its requests wait.
 */
#include "platform/render/RenderSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/internal/Screenshot.hpp"

#include <SDL.h>

namespace hb {
namespace {

RenderSystem* currentSystem = nullptr;

// screenshot-20260101-120000-123.png, in local time: sorts by when it was taken.
std::string screenshotName() {
    return wallClockText("screenshot-%Y%m%d-%H%M%S", "-%03d.png", TimeZone::Local);
}

} // namespace

RenderSystem::RenderSystem(Window& window)
    : window_(window)
    , renderer_(window)
    , listener_(window.addEventListener([this](const SystemEvent& event) { onEvent(event); }))
    , previous_(currentSystem) {
    currentSystem = this;
}

RenderSystem::~RenderSystem() {
    window_.removeEventListener(listener_);
    // Restores the system that was current before, so nested systems must be destroyed in reverse
    // order of their making.
    currentSystem = previous_;
}

RenderSystem* RenderSystem::current() {
    return currentSystem;
}

void RenderSystem::requestScreenshot(std::string path, ScreenshotDone done) {
    screenshots_.push_back({std::move(path), std::move(done)});
}

void RenderSystem::render() {
    drawn_ = drawEveryFrame_ || !screenshots_.empty();
    if (!drawn_) {
        return;
    }
    renderer_.setQuality(QualitySettings::current());
    renderer_.render(gatherer_.gather());
    // Comes after drawing, because the gathered items point at meshes in this cache.
    meshes_.dropUnused();
}

void RenderSystem::endFrame() {
    if (!drawn_) {
        return;
    }
    // Requests made while this frame was shown are served by it; they were all made before its end.
    std::vector<Request> due = std::move(screenshots_);
    // The list is emptied before any callback runs, so a request made inside `done` waits for the
    // next drawn frame.
    screenshots_.clear();
    for (Request& request : due) {
        const bool written = Screenshot::write(window_, request.path);
        if (written) {
            Log::info("Screenshot written to " + request.path);
        }
        if (request.done) {
            request.done(written);
        }
    }
    window_.present();
}

void RenderSystem::onEvent(const SystemEvent& systemEvent) {
    const auto event = systemEvent.as<SDL_Event>();
    // A held key sends repeats; only the first press counts.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) {
        requestScreenshot((screenshotFolder_ / screenshotName()).string());
    }
}

} // namespace hb
