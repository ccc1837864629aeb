/*
 * Runs the ImGui developer windows on top of the game's SDL window and GL context. handleEvent()
 * feeds input to ImGui and decides what the game may see, and draw() builds the three windows from
 * live World, Log, Time and DevStats data and renders them. While hidden, both return early, apart
 * from the F1 check, so ImGui gets neither events nor frames.
 */
#include "platform/ui/DevOverlay.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/DevStats.hpp"
#include "platform/ui/internal/FieldInspector.hpp"

#include <SDL.h>
#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <string>

namespace hb::ui {
namespace {

constexpr std::size_t kShownLogLines = 400;

bool isMouseEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool isKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

// Info leaves the switch and shares the final return, which also gives a value outside the enum a
// colour. Without a default case the compiler can warn about a level that is not handled.
ImVec4 colourOf(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return {1.0f, 0.4f, 0.4f, 1.0f};
    case LogLevel::Warning:
        return {1.0f, 0.8f, 0.3f, 1.0f};
    case LogLevel::Info:
        break;
    }
    return {0.85f, 0.85f, 0.85f, 1.0f};
}

void sceneTree(const char* label, const Scene& scene) {
    // The scene's address is the node's identity, so the node stays open when its label changes
    // with the root count or the active scene. TreePop() may run only when TreeNode() returned
    // true.
    if (ImGui::TreeNode(&scene, "%s (%zu roots)", label, scene.rootObjects().size())) {
        for (GameObject* root : scene.rootObjects()) {
            FieldInspector::objectTree(*root);
        }
        ImGui::TreePop();
    }
}

void statsWindow() {
    // Applies only while the layout file holds no position for this window, so a window the user
    // moved stays where it was put.
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Frame");
    const float frameMs = Time::unscaledDeltaTime() * 1000.0f;
    // A frame time of zero shows 0 fps instead of dividing by it; 20 ms shows 50 fps.
    ImGui::Text("Frame time: %.2f ms (%.1f fps)", frameMs, frameMs > 0 ? 1000.0f / frameMs : 0.0f);
    ImGui::Text("Physics step: %.2f ms", DevStats::physicsStepMilliseconds());
    ImGui::Text("Time scale: %.2f   frame %llu", Time::timeScale(),
                static_cast<unsigned long long>(Time::frameCount()));
    ImGui::End();
}

void scenesWindow() {
    ImGui::SetNextWindowPos({10, 110}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({420, 420}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Scenes");
    if (World::exists()) {
        World& world = World::current();
        const Scene* active = world.activeScene();
        for (Scene* scene : world.scenes()) {
            const std::string label = scene->name() + (scene == active ? " (active)" : "");
            sceneTree(label.c_str(), *scene);
        }
        sceneTree("(kept across loads)", world.persistentScene());
    }
    ImGui::End();
}

void logWindow() {
    ImGui::SetNextWindowPos({440, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({520, 300}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Log");
    const std::vector<LogEntry>& lines = Log::history();
    // The comparison guards the unsigned subtraction, which would wrap for a short history. With
    // 1000 lines the loop starts at 600.
    const std::size_t first = lines.size() > kShownLogLines ? lines.size() - kShownLogLines : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        ImGui::TextColored(colourOf(lines[i].level), "%s", lines[i].text.c_str());
    }
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1.0f); // follow new lines unless scrolled back
    }
    ImGui::End();
}

} // namespace

struct DevOverlay::Impl {
    std::string iniFile; // must outlive the context, which keeps the pointer
    bool visible = false;
};

DevOverlay::DevOverlay(const std::filesystem::path& dataDir)
    : impl_(std::make_unique<Impl>()) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    if (dataDir.empty()) {
        // A null name makes ImGui neither load nor save a layout.
        io.IniFilename = nullptr;
    } else {
        impl_->iniFile = (dataDir / "imgui.ini").string();
        io.IniFilename = impl_->iniFile.c_str();
    }
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Binds the backend to the window and context current at this moment, so both must exist
    // before the overlay does.
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    // The shader version has to suit the context: desktop GL or OpenGL ES.
    ImGui_ImplOpenGL3_Init(epoxy_is_desktop_gl() ? "#version 330 core" : "#version 300 es");
}

DevOverlay::~DevOverlay() {
    // Reverse order of the constructor: the backends keep their state in the ImGui context, so it
    // goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::visible() const {
    return impl_->visible;
}

void DevOverlay::setVisible(bool visible) {
    impl_->visible = visible;
}

bool DevOverlay::wantsMouse() const {
    // ImGui refreshes this flag in NewFrame(), which does not run while hidden, so an old true
    // must not count.
    return impl_->visible && ImGui::GetIO().WantCaptureMouse;
}

bool DevOverlay::wantsKeyboard() const {
    return impl_->visible && ImGui::GetIO().WantCaptureKeyboard;
}

bool DevOverlay::handleEvent(const SystemEvent& systemEvent) {
    const auto event = systemEvent.as<SDL_Event>();
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        // A held F1 sends repeats; they are swallowed without toggling, or the overlay would
        // flicker.
        if (event.key.repeat == 0) {
            toggle();
        }
        return true;
    }
    if (!impl_->visible) {
        return false;
    }
    // ImGui gets every event that arrives here, even those the game sees too, so that its picture
    // of buttons and keys stays current. Window events and the like always go on to the game.
    ImGui_ImplSDL2_ProcessEvent(&event);
    return (isMouseEvent(event.type) && wantsMouse()) || (isKeyboardEvent(event.type) && wantsKeyboard());
}

void DevOverlay::draw(unsigned int framebuffer) {
    if (!impl_->visible) {
        return;
    }
    // The GL backend renders into whichever framebuffer is bound, and this one stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The backends go first because ImGui::NewFrame() uses the display size and input they supply.
    // Windows may be built only between it and Render().
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    statsWindow();
    scenesWindow();
    logWindow();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace hb::ui
