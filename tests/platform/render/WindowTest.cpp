#include "platform/core/Log.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Window.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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
    window.setSize({320, 240});
    EXPECT_EQ(window.drawableSize(), glm::ivec2(320, 240));
    renderer.render(frame);
    const Image shot = Screenshot::capture(window);
    ASSERT_EQ(shot.width(), 320);
    ASSERT_EQ(shot.height(), 240);
    EXPECT_EQ(shot.pixel(319, 239), glm::u8vec4(255, 0, 0, 255)) << "the whole enlarged frame is drawn";
    window.present();
}

// Restores an environment variable when the test ends.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Window, WithoutAnyVideoSystemSaysWhy) {
    ScopedEnvironment noDriver("SDL_VIDEODRIVER", "no-such-driver");
    Window::Settings settings;
    settings.offscreen = false;
    const Window::OpenResult opened = Window::open(settings);
    EXPECT_FALSE(opened.window);
    EXPECT_NE(opened.error.find("video"), std::string::npos) << opened.error;
}

} // namespace
} // namespace hb
