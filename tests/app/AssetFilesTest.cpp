/*
 * Walks the asset folders on disk and loads each JSON file found, so new files are covered without
 * a change here. A resource shows failure by a null result and an error text, a scene by a null
 * result or an error in the log.
 */
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

// Every scene and resource the game ships loads without a single error.
TEST(AssetFiles, EverySceneAndResourceLoadsCleanly) {
    const fs::path assets = fs::path(HB_SOURCE_DIR) / "assets";
    World world;
    SceneManager scenes(world, assets);
    for (const auto& entry : fs::recursive_directory_iterator(assets / "resources")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // The path relative to resources, without its extension and with forward slashes:
        // resources/a/b.json becomes "a/b".
        std::string path =
            fs::relative(entry.path(), assets / "resources").replace_extension().generic_string();
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_NE(scenes.resources().tryLoad(path, error), nullptr) << error;
    }
    // Unlike the resources, scenes are taken from the top folder only.
    for (const auto& entry : fs::directory_iterator(assets / "scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        // Emptied for each scene, so an error is reported under the scene that caused it.
        Log::clearHistory();
        EXPECT_NE(scenes.loadSceneNow(name, LoadSceneMode::Additive), nullptr);
        for (const LogEntry& entry : Log::history()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }
}

} // namespace
} // namespace hb::test
