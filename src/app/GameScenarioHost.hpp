#pragma once

#include "app/ScenarioHost.hpp"

#include <functional>
#include <string>
#include <vector>

namespace hb {
class InputSystem;
class RenderSystem;
} // namespace hb

namespace hb::app {

// What a scenario does in the running game: keys and the pointer through the input system, UI
// objects found by name on the canvas, pictures through the render system.
class GameScenarioHost : public ScenarioHost {
public:
    GameScenarioHost(InputSystem& input, RenderSystem* render, std::function<void()> quit)
        : input_(input)
        , render_(render)
        , quit_(std::move(quit)) {}

    void setRender(RenderSystem* render) { render_ = render; }

    bool setKey(const std::string& key, bool down) override;
    std::optional<glm::vec2> locate(const PointerTarget& target) override;
    void pointerDown(glm::vec2 pixel) override;
    void pointerMove(glm::vec2 pixel) override;
    void pointerUp(glm::vec2 pixel) override;
    bool screenshot(const std::string& file) override;
    std::optional<ObjectState> inspect(const std::string& path) override;
    void quit() override { quit_(); }

    // Pictures the scenario asked for that could not be written, in the order asked.
    const std::vector<std::string>& unwrittenPictures() const { return unwritten_; }

private:
    InputSystem& input_;
    RenderSystem* render_;
    std::function<void()> quit_;
    std::vector<std::string> unwritten_;
};

} // namespace hb::app
