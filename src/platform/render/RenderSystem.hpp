#pragma once

#include "platform/core/FrameSystem.hpp"
#include "platform/render/MeshCache.hpp"
#include "platform/render/RenderStats.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SceneGatherer.hpp"
#include "platform/render/Window.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hb {

// Draws the scene's components into the window each frame: in the render phase it gathers the
// enabled cameras, mesh renderers, lights and particles and draws them with the current quality
// settings; at the end of the frame, after the user interface has drawn over the picture, it writes
// the screenshots asked for and shows the frame. F12 in the window writes a screenshot into the
// screenshot folder. Made after the window, destroyed before it.
class RenderSystem : public FrameSystem {
public:
    using ScreenshotDone = std::function<void(bool written)>;

    explicit RenderSystem(Window& window);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The render system alive now, or null.
    static RenderSystem* current();

    // A PNG of the next frame drawn, at the end of that frame (this frame when asked before its
    // end). `done` hears whether the file was written; a failure is also logged.
    void requestScreenshot(std::string path, ScreenshotDone done = {});
    bool screenshotPending() const { return !screenshots_.empty(); }
    // Where F12 writes (default: the working directory).
    void setScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }
    // Off: frames are drawn only when a screenshot waits for them (headless runs).
    void setDrawEveryFrame(bool drawEveryFrame) { drawEveryFrame_ = drawEveryFrame; }
    // Whether this frame's picture is drawn (and shown); passes that draw over it can skip otherwise.
    bool drawsThisFrame() const { return drawn_; }

    void render() override;
    void endFrame() override;

    Window& window() { return window_; }
    Renderer& renderer() { return renderer_; }
    const RenderStats& stats() const { return renderer_.stats(); }
    // The frames drawn last, one per camera.
    const std::vector<RenderFrame>& frames() const { return gatherer_.frames(); }

private:
    struct Request {
        std::string path;
        ScreenshotDone done;
    };

    void onEvent(const SystemEvent& event);

    Window& window_;
    Renderer renderer_;
    MeshCache meshes_;
    SceneGatherer gatherer_{meshes_};
    Window::ListenerId listener_;
    std::vector<Request> screenshots_;
    std::filesystem::path screenshotFolder_ = ".";
    bool drawEveryFrame_ = true;
    bool drawn_ = false; // this frame
    RenderSystem* previous_ = nullptr;
};

} // namespace hb
