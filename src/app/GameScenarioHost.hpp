#pragma once

#include "app/ScenarioHost.hpp"

#include <functional>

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

private:
    InputSystem& input_;
    RenderSystem* render_;
    std::function<void()> quit_;
};

} // namespace hb::app
