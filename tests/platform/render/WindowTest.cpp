/*
 * Opens real windows, mostly offscreen, and checks their size, fullscreen state, events, drawing
 * and failure to open. Input is simulated by pushing SDL events, which take effect when
 * pumpEvents() hands them out, so the tests pump before looking at the result. Drawing is checked
 * through Screenshot::capture, and the memory test reads the process's resident size before and
 * after many frames.
 */
#include "platform/render/Window.hpp"

#include "OffscreenRendering.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/internal/Screenshot.hpp"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace hb {
namespace {

Window::Settings offscreen(glm::ivec2 size) {
    Window::Settings settings;
    settings.size = size;
    settings.offscreen = true;
    return settings;
}

TEST(Window, OffscreenDrawsAtItsSizeAndFollowsResizes) {
    Window::OpenResult opened = Window::open(offscreen({200, 100}));
    ASSERT_TRUE(opened.window) << opened.error;
    Window& window = *opened.window;
    EXPECT_TRUE(window.offscreen());
    EXPECT_EQ(window.size(), glm::ivec2(200, 100));
    EXPECT_EQ(window.drawableSize(), glm::ivec2(200, 100));

    Renderer renderer(window);
    RenderFrame frame;
    frame.camera.clear = CameraView::Clear::Colour;
    frame.camera.clearColour = {1.0f, 0.0f, 0.0f};
    // Resized after the renderer was made, so the renderer has to pick up the new size when it
    // draws.
    window.setSize({320, 240});
    EXPECT_EQ(window.drawableSize(), glm::ivec2(320, 240));
    renderer.render(frame);
    const Image shot = Screenshot::capture(window);
    ASSERT_EQ(shot.width(), 320);
    ASSERT_EQ(shot.height(), 240);
    // The last pixel lies outside the original 200 x 100 area, so drawing with the old size would
    // miss it. Full and zero channels come through as exactly 255 and 0.
    EXPECT_EQ(shot.pixel(319, 239), glm::u8vec4(255, 0, 0, 255)) << "the whole enlarged frame is drawn";
    window.present();
}

TEST(Window, ThePlacementKeepsTheWindowedSizeWhileFullscreen) {
    Window::OpenResult opened = Window::open(offscreen({400, 300}));
    ASSERT_TRUE(opened.window) << opened.error;
    Window& window = *opened.window;
    window.setSize({500, 320});
    EXPECT_EQ(window.placement().size, glm::ivec2(500, 320));
    EXPECT_FALSE(window.placement().fullscreen);
    ASSERT_TRUE(window.setFullscreen(true));
    // Lets the window handle the events of the switch, which must not overwrite the remembered 500
    // x 320.
    window.pumpEvents();
    EXPECT_TRUE(window.placement().fullscreen);
    EXPECT_EQ(window.placement().size, glm::ivec2(500, 320)) << "what leaving fullscreen goes back to";
    ASSERT_TRUE(window.setFullscreen(false));
    window.pumpEvents();
    EXPECT_FALSE(window.placement().fullscreen);
}

TEST(Window, AnOpenGlEsContextDrawsTheSameFrame) {
    Window::Settings settings = offscreen({64, 32});
    settings.gles = true;
    Window::OpenResult opened = Window::open(settings);
    ASSERT_TRUE(opened.window) << opened.error;
    EXPECT_TRUE(opened.window->gles());
    Renderer renderer(*opened.window);
    RenderFrame frame;
    frame.camera.clear = CameraView::Clear::Colour;
    frame.camera.clearColour = {0.0f, 0.0f, 1.0f};
    renderer.render(frame);
    EXPECT_EQ(Screenshot::capture(*opened.window).pixel(10, 10), glm::u8vec4(0, 0, 255, 255));
}

// Resident memory of this process, in MiB.
double residentMiB() {
    // The first two numbers are the total and the resident size in pages; the first is read only
    // to reach the second. With 4096-byte pages, 25600 resident pages are 100 MiB. Where the file
    // cannot be read, both stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class OffscreenFrames : public OffscreenRendering {
protected:
    glm::ivec2 windowSize() const override { return {640, 480}; }
};

// The offscreen driver's swap does not even flush: shown frames must not pile up in the driver. Each
// frame draws a mesh of its own (about 2 MiB of vertices), as the UI's meshes change from frame to frame.
TEST_F(OffscreenFrames, DoNotPileUpInTheDriver) {
    RenderFrame frame;
    frame.camera = lookingDown({0, 30, 0});
    Material& grey = material({0.6f, 0.6f, 0.6f, 1.0f});
    const auto show = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const Mesh own(MeshBuilder::plane({40, 40}, 128));
            // The list is replaced before each render because the mesh it points to lives for just
            // one pass of the loop.
            frame.items = {{&own, &grey}};
            renderer->render(frame);
            window->present();
        }
    };
    // Warms up first, so that memory allocated once for the first frames is not counted as growth.
    show(10);
    // Unused when the check below is compiled out, hence the attribute.
    [[maybe_unused]] const double settled = residentMiB();
    show(100);
#if !defined(HB_SANITIZE) // the address sanitizer holds freed memory back, so the resident size tells nothing
    // Keeping the vertices of 100 frames at about 2 MiB each would add some 200 MiB, well over
    // this limit.
    EXPECT_LT(residentMiB() - settled, 50.0) << "MiB more after 100 frames";
#endif
}

// The code tells one pushed event from another when it reaches a listener.
SDL_Event userEvent(int code) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = code;
    return event;
}

TEST(Window, HandsEveryEventToItsListenersInOrder) {
    Window::OpenResult opened = Window::open(offscreen({64, 48}));
    ASSERT_TRUE(opened.window) << opened.error;
    Window& window = *opened.window;
    EXPECT_EQ(window.pixelsPerUnit(), glm::vec2(1.0f));
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference, and given its real value
    // only when the second is added.
    Window::ListenerId second = 0;
    const Window::ListenerId first = window.addEventListener([&](const SystemEvent& systemEvent) {
        const auto event = systemEvent.as<SDL_Event>();
        // Opening a window can queue events of its own, so the listeners record only the pushed
        // ones.
        if (event.type == SDL_USEREVENT) {
            heard.push_back("first " + std::to_string(event.user.code));
            window.removeEventListener(second); // while events are being handed out
        }
    });
    second = window.addEventListener([&](const SystemEvent& systemEvent) {
        const auto event = systemEvent.as<SDL_Event>();
        if (event.type == SDL_USEREVENT) {
            heard.push_back("second " + std::to_string(event.user.code));
        }
    });
    for (int code : {1, 2}) {
        SDL_Event event = userEvent(code);
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    window.pumpEvents();
    // The first listener removes the second while event 1 is being handed out, so not even "second
    // 1" may appear: a removal counts at once, and the remaining listener still gets event 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2"}));

    window.removeEventListener(first);
    SDL_Event event = userEvent(3);
    SDL_PushEvent(&event);
    window.pumpEvents();
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Window, NotesACloseRequest) {
    Window::OpenResult opened = Window::open(offscreen({64, 48}));
    ASSERT_TRUE(opened.window) << opened.error;
    EXPECT_FALSE(opened.window->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The request is noticed when events are pumped, not when it is pushed.
    opened.window->pumpEvents();
    EXPECT_TRUE(opened.window->closeRequested());
}

TEST(Window, F11AndAltEnterToggleFullscreen) {
    Window::OpenResult opened = Window::open(offscreen({64, 48}));
    ASSERT_TRUE(opened.window) << opened.error;
    Window& window = *opened.window;
    // Pushing a key event does not change SDL's own keyboard state, so the modifiers have to be
    // read from the event. SDL copies the event into its queue, which lets it be a local here.
    const auto press = [&](SDL_Keycode key, Uint16 modifiers) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        window.pumpEvents();
    };
    ASSERT_FALSE(window.fullscreen());
    // The presses build on each other: F11 enters fullscreen, Alt+Enter leaves it, and Enter alone
    // must leave the window as it is.
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(window.fullscreen());
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(window.fullscreen());
    press(SDLK_RETURN, KMOD_NONE);
    EXPECT_FALSE(window.fullscreen()) << "Enter alone is a game key";
}

// Restores an environment variable when the test ends.
class ScopedEnvironment {
public:
    // Copies the old value before setenv, which may invalidate the pointer getenv returned. The
    // name is kept as a pointer, so it must outlive the object, as a literal does.
    ScopedEnvironment(const char* name, const char* value)
        : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    // A variable that was unset is removed again, while one that was set to an empty value gets
    // that value back.
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Window, WithoutAnyVideoSystemSaysWhy) {
    // Has to be set before Window::open, as SDL reads the driver's name from it when its video
    // part starts.
    ScopedEnvironment noDriver("SDL_VIDEODRIVER", "no-such-driver");
    Window::Settings settings;
    settings.offscreen = false;
    const Window::OpenResult opened = Window::open(settings);
    EXPECT_FALSE(opened.window);
    EXPECT_NE(opened.error.find("video"), std::string::npos) << opened.error;
}

} // namespace
} // namespace hb
