/*
 * Takes the developer overlay through one session: hidden, shown with F1, drawn, and hidden again.
 * The result of handleEvent() tells whether the overlay kept an event from the game, and a
 * captured picture shows that it really draws. The overlay is destroyed before its layout file is
 * looked for, while the window stays open throughout.
 */
#include "platform/ui/DevOverlay.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/render/GlErrors.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/internal/Screenshot.hpp"
#include "platform/ui/DevStats.hpp"
#include "platform/ui/Slider.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hb::ui {
namespace {

// All other fields stay zero, so the key comes without modifiers and not as a repeat.
SystemEvent keyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return SystemEvent::of(event);
}

TEST(DevOverlay, HiddenUntilF1AndKeepsItsLayoutFileInTheDataFolder) {
    Log::clearHistory();
    Window::Settings settings;
    settings.size = {640, 360};
    settings.offscreen = true;
    Window::OpenResult opened = Window::open(settings);
    ASSERT_TRUE(opened.window) << opened.error;
    TempDir data;
    World world;
    GameObject::create("Slider").addComponent<Slider>();
    Log::info("a line for the log window");
    DevStats::setPhysicsStepTime(1.25f);
    {
        // This scope ends the overlay before the file check below; Dear ImGui saves its settings
        // at the latest when its context is destroyed.
        DevOverlay overlay(data.path());
        EXPECT_FALSE(overlay.visible());
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        EXPECT_FALSE(overlay.handleEvent(SystemEvent::of(motion))) << "hidden: the game sees everything";
        EXPECT_FALSE(overlay.handleEvent(keyDown(SDLK_a)));

        EXPECT_TRUE(overlay.handleEvent(keyDown(SDLK_F1)));
        EXPECT_TRUE(overlay.visible());
        for (int i = 0; i < 3; ++i) {
            world.frame(0.025f);
            overlay.draw(opened.window->framebuffer());
        }
        EXPECT_EQ(logGlErrors("developer overlay"), 0);
        const hb::Image picture = Screenshot::capture(*opened.window);
        ASSERT_TRUE(picture.savePng(std::string(HB_SOURCE_DIR) + "/build/ui-sample-overlay.png"));
        // Counts pixels by their red channel. The picture has 640 x 360 = 230400, so 2000 is just
        // under one percent.
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                lit += picture.pixel(x, y).x > 40 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 2000) << "its windows show";
        EXPECT_TRUE(overlay.handleEvent(keyDown(SDLK_F1)));
        EXPECT_FALSE(overlay.visible());
        // Once hidden, it must also give the mouse back.
        EXPECT_FALSE(overlay.wantsMouse());
    }
    EXPECT_TRUE(std::filesystem::exists(data.path() / "imgui.ini"));
    for (const LogEntry& entry : Log::history()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
    }
}

} // namespace
} // namespace hb::ui
