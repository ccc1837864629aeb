#include "platform/render/RenderSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#include <chrono>
#include <ctime>

namespace hb {
namespace {

RenderSystem* currentSystem = nullptr;

// screenshot-20260101-120000-123.png, in local time: sorts by when it was taken.
std::string screenshotName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::strftime(text, sizeof text, "screenshot-%Y%m%d-%H%M%S", &local);
    char withMillis[80];
    std::snprintf(withMillis, sizeof withMillis, "%s-%03d.png", text, static_cast<int>(millis));
    return withMillis;
}

} // namespace

RenderSystem::RenderSystem(Window& window)
    : window_(window)
    , renderer_(window)
    , listener_(window.addEventListener([this](const SDL_Event& event) { onEvent(event); }))
    , previous_(currentSystem) {
    currentSystem = this;
}

RenderSystem::~RenderSystem() {
    window_.removeEventListener(listener_);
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
    meshes_.dropUnused();
}

void RenderSystem::endFrame() {
    if (!drawn_) {
        return;
    }
    // Requests made while this frame was shown are served by it; they were all made before its end.
    std::vector<Request> due = std::move(screenshots_);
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

void RenderSystem::onEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) {
        requestScreenshot((screenshotFolder_ / screenshotName()).string());
    }
}

} // namespace hb
