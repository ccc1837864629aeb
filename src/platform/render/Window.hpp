#pragma once

#include "platform/core/SystemEvent.hpp"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

namespace hb {

// The game's window and its OpenGL 3.3 core context (or OpenGL ES 3.0, what phones have). Offscreen,
// there is no visible window: frames go to a framebuffer of the window's own, sized like the window,
// which screenshots read back.
// The window owns the system's event queue: pumpEvents() takes the pending events once a frame and
// hands each to the listeners (input, screenshots), after acting on those that concern the window.
class Window {
public:
    using EventListener = std::function<void(const SystemEvent&)>;
    using ListenerId = int;

    struct Settings {
        std::string title = "Haulbound";
        glm::ivec2 size{1280, 720}; // window units
        // Top-left corner on the desktop; centred when empty or when no display shows it any more.
        std::optional<glm::ivec2> position;
        bool fullscreen = false;
        bool vsync = true;
        bool resizable = true;
        bool offscreen = false;     // needs no display (SDL's offscreen video driver)
        bool gles = false;          // an OpenGL ES 3.0 context instead of desktop OpenGL 3.3
        std::filesystem::path icon; // a PNG; none when empty
        // The desktop's name of the program (its desktop entry's), so docks and task bars show the
        // window under the game's entry and icon; SDL's default (the program's name) when empty.
        std::string appId;
    };
    // Where the window is, to open it there again: the size and position it has when not fullscreen
    // (kept while it is fullscreen), and whether it is.
    struct Placement {
        glm::ivec2 size{0};
        std::optional<glm::ivec2> position; // empty until the window has been seen outside fullscreen
        bool fullscreen = false;
    };
    struct OpenResult {
        std::unique_ptr<Window> window;
        std::string error; // why there is no window, when there is none
    };

    static OpenResult open(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;         // window units
    glm::ivec2 drawableSize() const; // pixels; larger than size() on high-DPI screens
    void setSize(glm::ivec2 size);
    bool fullscreen() const;
    // False (with a warning logged) when the system refuses.
    bool setFullscreen(bool fullscreen);
    bool setVsync(bool vsync);
    bool offscreen() const;
    // The context is OpenGL ES.
    bool gles() const;
    Placement placement() const;

    // Pixels per window unit along each axis (2 on a typical high-density screen). Pointer positions
    // arrive in window units; the picture is drawn in pixels.
    glm::vec2 pixelsPerUnit() const;

    // Listeners are called in the order they were added; one may remove itself (or another) while
    // being called.
    ListenerId addEventListener(EventListener listener);
    void removeEventListener(ListenerId id);
    // Takes every pending event: follows moves and resizes, toggles fullscreen on F11 and Alt+Enter,
    // notes a close request, and hands each event to the listeners.
    void pumpEvents();
    // The player closed the window (or the system asked the game to quit).
    bool closeRequested() const;

    // The GL framebuffer a frame is drawn into: 0 for the visible window, the own one offscreen.
    unsigned int framebuffer() const;
    // Shows the finished frame.
    void present();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void matchOffscreenTarget();
    void notePlacement();
    void handle(const SystemEvent& event);

    std::unique_ptr<Impl> impl_;
};

} // namespace hb
