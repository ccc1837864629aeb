#pragma once

#include "controls/InputManager.hpp"
#include "platform/input/InputSystem.hpp"
#include "player/FreshRun.hpp"
#include "player/GameSettings.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace hb::test {

// A fresh run with an input system to inject keys and touches into, and the control state at rest.
class ControlsTest : public testing::Test {
protected:
    ControlsTest() { run.world.addSystem(input); }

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
