#pragma once

#include "SampleTypes.hpp"
#include "platform/scene/SceneManager.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::test {

inline const std::string fixtures = HB_SOURCE_DIR "/tests/platform/scene/fixtures";

// A world with a scene manager over the fixture assets; the log and hook journal start empty.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Log::clearHistory();
        HookJournal::journal().clear();
    }

    static std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& entry : Log::history()) {
            if (entry.level == LogLevel::Error) {
                out.push_back(entry.text);
            }
        }
        return out;
    }

    World world;
    SceneManager scenes{world, fixtures};
};

} // namespace hb::test
