#pragma once

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {

// A world with an input system in its frame, and a fresh store for the bindings.
class InputFixture : public ::testing::Test {
protected:
    InputFixture() {
        PreferenceStore::setCurrent(PreferenceStore::openInMemory());
        Log::clearHistory();
        world.addSystem(input);
    }
    ~InputFixture() override { PreferenceStore::setCurrent(nullptr); }

    void frame() { world.frame(1.0f / 40.0f); }

    static std::size_t errorsLogged() {
        std::size_t errors = 0;
        for (const LogEntry& entry : Log::history()) {
            errors += entry.level == LogLevel::Error ? 1 : 0;
        }
        return errors;
    }

    World world;
    InputSystem input;
};

} // namespace hb::test
