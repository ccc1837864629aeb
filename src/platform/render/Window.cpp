/*
 * Opens an SDL window with its OpenGL context, then looks after its events, size and frames.
 * open() collects what it acquires in an Impl, so an early return on failure releases just what
 * was started. Offscreen, frames go to a RenderTarget that matchOffscreenTarget() keeps at the
 * window's size, and framebuffer(), drawableSize() and present() follow suit. pumpEvents() passes
 * each event to handle() before the listeners, so they find the window's state already up to date.
 * notePlacement() records size and position for placement() as the window moves and resizes.
 */
#include "platform/render/Window.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/internal/RenderTarget.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <epoxy/gl.h>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace hb {
namespace {

// As epoxy counts: 3.3 on the desktop, 3.0 for OpenGL ES.
constexpr int kRequiredGlVersion = 33;
constexpr int kRequiredGlesVersion = 30;

// Mesa loads its driver with the first context and unloads it with the last. Keeping it resident spares
// reloading it for every window and keeps the driver's own allocations visible to the leak checker,
// which cannot attribute memory held by a module that is gone.
void keepGlDriversLoaded() {
#if defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
                // RTLD_NOLOAD only finds a module that is already loaded, and RTLD_NODELETE then
                // pins it, so the returned handle need not be kept.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Zero lets the walk go on to the next module.
            return 0;
        },
        nullptr);
#endif
}

// SDL_GetError() holds the latest message, so this has to be called before another SDL call can
// replace it.
std::string sdlError(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}

// A remembered position is used only while some display still shows the window's title bar.
bool onSomeDisplay(glm::ivec2 position, glm::ivec2 size) {
    // Stands for the title bar: a strip 32 high, of which at least 64 units of width must show on
    // one display. On a display 1920 wide, a window 800 wide at x = 1800 shows 120 and keeps its
    // place; at x = 1900 it shows 20 and does not. A window narrower than 64 does not pass.
    const SDL_Rect titleBar{position.x, position.y, std::max(size.x, 1), 32};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 &&
            SDL_IntersectRect(&titleBar, &bounds, &overlap) && overlap.w >= 64) {
            return true;
        }
    }
    return false;
}

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    const std::optional<Image> icon = Image::load(file.string());
    if (!icon) {
        return; // logged
    }
    // The surface borrows the icon's pixels instead of copying them, so it must not outlive
    // `icon`.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->data()), icon->width(),
                                           icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::warning(sdlError("Cannot use the window icon " + file.string()));
        return;
    }
    // SDL keeps a converted copy, so the surface can be freed at once.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

struct Window::Impl {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    bool gles = false;
    Placement placement;
    std::unique_ptr<RenderTarget> offscreenTarget;
    struct Listener {
        ListenerId id;
        EventListener call; // empty once removed
    };
    std::vector<Listener> listeners;
    // Ids count up and are not handed out again, so a late removal cannot hit a newer listener.
    ListenerId nextListener = 1;
    bool closeRequested = false;

    // The order matters: the target's GL objects need the context, the context needs its window,
    // and both need the video system. Each step is skipped if open() did not get that far.
    ~Impl() {
        offscreenTarget.reset();
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

Window::OpenResult Window::open(const Settings& settings) {
    auto impl = std::make_unique<Impl>();
    // SDL picks its driver when the video system starts, so the hint has to be set before that.
    // Override priority beats an SDL_VIDEODRIVER in the environment; the reset below drops an
    // override left by an earlier offscreen window.
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!settings.appId.empty()) {
        // This SDL reads them from the environment only; a player's own choice stays.
        setenv("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return {nullptr, sdlError("Cannot start the video system")};
    }
    // From here on, Impl's destructor stops the video system again, on the error returns below as
    // well.
    impl->videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL may fall back to its offscreen driver even when a window was asked for.
    impl->offscreen = settings.offscreen || std::string_view(driver != nullptr ? driver : "") == "offscreen";

    impl->gles = settings.gles;
    // These attributes have to be set before the window is made, as SDL chooses its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto flagIf = [](bool condition, SDL_WindowFlags flag) {
        return condition ? static_cast<Uint32>(flag) : Uint32{0};
    };
    flags |= flagIf(settings.resizable, SDL_WINDOW_RESIZABLE);
    flags |= flagIf(impl->offscreen, SDL_WINDOW_HIDDEN);
    flags |= flagIf(settings.fullscreen, SDL_WINDOW_FULLSCREEN_DESKTOP);
    const glm::ivec2 size = glm::max(settings.size, glm::ivec2(1));
    glm::ivec2 position{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (settings.position && onSomeDisplay(*settings.position, size)) {
        position = *settings.position;
    }
    impl->window = SDL_CreateWindow(settings.title.c_str(), position.x, position.y, size.x, size.y, flags);
    if (impl->window == nullptr) {
        return {nullptr, sdlError("Cannot open a window")};
    }
    if (!settings.icon.empty()) {
        setIcon(impl->window, settings.icon);
    }
    const std::string_view wanted = settings.gles ? "OpenGL ES 3.0" : "OpenGL 3.3";
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        return {nullptr, sdlError("Cannot create an " + std::string(wanted) + " context")};
    }
    // The first test catches the wrong kind of context either way: desktop GL when ES was asked
    // for, or the reverse. Versions compare as whole numbers, so 4.6 counts as 46 and passes 33,
    // while 3.2 counts as 32 and fails it.
    if (epoxy_is_desktop_gl() == settings.gles ||
        epoxy_gl_version() < (settings.gles ? kRequiredGlesVersion : kRequiredGlVersion)) {
        return {nullptr, std::string(wanted) + " is needed, this system offers " +
                             std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION)))};
    }
    // Has to wait until a context exists, since the driver is loaded with it.
    keepGlDriversLoaded();
    // An ES version string already begins with "OpenGL ES", so only the desktop one gets a prefix.
    Log::info(std::string(settings.gles ? "" : "OpenGL ") +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + driver + " video" +
              (impl->offscreen ? ", offscreen)" : ")"));

    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // Acts on the current context, which SDL_GL_CreateContext has just set. A refusal is logged
    // and the window opens all the same.
    window->setVsync(settings.vsync);
    window->matchOffscreenTarget();
    // Set first because notePlacement() changes nothing for a window opened in fullscreen: the
    // size asked for then stands and the position stays empty.
    window->impl_->placement.size = size;
    window->notePlacement();
    return {std::move(window), {}};
}

Window::Window(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(impl_->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::drawableSize() const {
    if (impl_->offscreenTarget) {
        return impl_->offscreenTarget->size();
    }
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    return size;
}

void Window::setSize(glm::ivec2 size) {
    SDL_SetWindowSize(impl_->window, size.x, size.y);
    // Matched here directly, so the next frame has the new size without waiting for pumpEvents().
    matchOffscreenTarget();
    notePlacement();
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(sdlError(fullscreen ? "Cannot switch to fullscreen" : "Cannot leave fullscreen"));
        return false;
    }
    matchOffscreenTarget();
    return true;
}

bool Window::setVsync(bool vsync) {
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0) {
        Log::warning(sdlError(vsync ? "Cannot turn vsync on" : "Cannot turn vsync off"));
        return false;
    }
    return true;
}

bool Window::offscreen() const {
    return impl_->offscreen;
}

bool Window::gles() const {
    return impl_->gles;
}

Window::Placement Window::placement() const {
    Placement placement = impl_->placement;
    // Asked of SDL at this moment; the flag inside the stored placement is not kept up to date.
    placement.fullscreen = fullscreen();
    return placement;
}

void Window::notePlacement() {
    const Uint32 flags = SDL_GetWindowFlags(impl_->window);
    // A 1280 x 720 window that fills a 1920 x 1080 screen thus still reports 1280 x 720, the size
    // to reopen it with.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                  SDL_WINDOW_MINIMIZED)) != 0) {
        return; // what the window goes back to stays as it was
    }
    glm::ivec2 position;
    SDL_GetWindowSize(impl_->window, &impl_->placement.size.x, &impl_->placement.size.y);
    SDL_GetWindowPosition(impl_->window, &position.x, &position.y);
    impl_->placement.position = position;
}

glm::vec2 Window::pixelsPerUnit() const {
    // At least 1 per axis, so a window reported as 0 wide does not divide by zero. With 2560 x
    // 1440 pixels on 1280 x 720 units the result is 2 on both axes.
    const glm::vec2 units = glm::max(glm::vec2(size()), glm::vec2(1.0f));
    return glm::vec2(drawableSize()) / units;
}

Window::ListenerId Window::addEventListener(EventListener listener) {
    const ListenerId id = impl_->nextListener++;
    impl_->listeners.push_back({id, std::move(listener)});
    return id;
}

void Window::removeEventListener(ListenerId id) {
    for (Impl::Listener& listener : impl_->listeners) {
        if (listener.id == id) {
            // Only emptied, not erased: pumpEvents() may be walking the list by index, and erasing
            // would shift the entries behind this one. The empty entry goes at the end of the next
            // pump. An unknown id changes nothing.
            listener.call = nullptr;
        }
    }
}

void Window::pumpEvents() {
    SDL_Event polled;
    while (SDL_PollEvent(&polled) != 0) {
        const SystemEvent event = SystemEvent::of(polled);
        handle(event);
        // By index: a listener may add another while being called.
        for (std::size_t i = 0; i < impl_->listeners.size(); ++i) {
            // Called through a copy, because the listener may remove itself or make the list grow,
            // and either would destroy the stored function while it runs. The size is read anew on
            // each turn, so a listener added during an event receives that same event.
            if (const EventListener call = impl_->listeners[i].call) {
                call(event);
            }
        }
    }
    // Swept only once the loop is over, when no index into the list is in use.
    std::erase_if(impl_->listeners, [](const Impl::Listener& listener) { return !listener.call; });
}

bool Window::closeRequested() const {
    return impl_->closeRequested;
}

void Window::handle(const SystemEvent& systemEvent) {
    const auto event = systemEvent.as<SDL_Event>();
    switch (event.type) {
    case SDL_QUIT:
        // Stays set from here on; nothing in this class clears it.
        impl_->closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL sends this for every change of size, including those the program makes itself,
        // unlike SDL_WINDOWEVENT_RESIZED.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            matchOffscreenTarget();
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_MOVED) {
            notePlacement();
        }
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        // Key repeats are left out, or holding the key down would flip the window back and forth.
        if (event.key.repeat == 0 &&
            (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt))) {
            setFullscreen(!fullscreen());
        }
        break;
    }
    default:
        break;
    }
}

unsigned int Window::framebuffer() const {
    return impl_->offscreenTarget ? impl_->offscreenTarget->framebuffer() : 0;
}

void Window::present() {
    if (impl_->offscreen) {
        // Swapping the offscreen driver's pbuffer does nothing, not even flush, so the driver would
        // queue every frame's commands and buffers until the context goes (gigabytes a minute, and
        // minutes to free them). Waiting here keeps one frame in flight, as a real swap does.
        glFinish();
        return;
    }
    SDL_GL_SwapWindow(impl_->window);
}

void Window::matchOffscreenTarget() {
    if (!impl_->offscreen) {
        return;
    }
    const glm::ivec2 wanted = glm::max(size(), glm::ivec2(1));
    // A target of the right size is kept, and its framebuffer with it. After a change of size the
    // old one is gone, so callers should ask framebuffer() again rather than hold on to its
    // result.
    if (!impl_->offscreenTarget || impl_->offscreenTarget->size() != wanted) {
        // Released before the new one is made, so that the two do not take up memory together.
        impl_->offscreenTarget.reset();
        impl_->offscreenTarget = std::make_unique<RenderTarget>(wanted, 0);
    }
}

} // namespace hb
