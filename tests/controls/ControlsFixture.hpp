#pragma once

#include "controls/InputManager.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/scene/ProjectSettings.hpp"
#include "player/FreshRun.hpp"
#include "player/GameSettings.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {

// A fresh run with an input system to inject keys and touches into (the game's key bindings), and the
// control state at rest.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        run.world.addSystem(input);
        const auto settings = ProjectSettings::load(HB_SOURCE_DIR "/assets/ProjectSettings.json");
        if (const nlohmann::json* bindings = settings ? settings->section("keyBindings") : nullptr) {
            input.loadDefaultBindings(*bindings, "ProjectSettings.json: keyBindings");
        }
    }

    void frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(dt);
        }
    }

    // Errors logged since the run began.
    static std::size_t errorsLogged() {
        const auto& history = Log::history();
        return static_cast<std::size_t>(
            std::count_if(history.begin(), history.end(),
                          [](const LogEntry& entry) { return entry.level == LogLevel::Error; }));
    }

    InputSystem input;
    FreshRun run;
};

} // namespace hb::test
