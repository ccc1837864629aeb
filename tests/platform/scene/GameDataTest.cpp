// Every scene and resource file the game ships is built (without waking anything) to catch data
// that no longer matches the declared fields.
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/JsonFile.hpp"
#include "platform/scene/ObjectBuilder.hpp"
#include "platform/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// HB_SOURCE_DIR must be defined by the build as a string literal, since it is joined to "/assets"
// at compile time.
const std::filesystem::path assetsRoot = HB_SOURCE_DIR "/assets";

// A missing folder gives an empty list, where the iterator would throw. The order in which a
// directory is walked is unspecified, so sorting keeps failures in the same order on each run.
std::vector<std::filesystem::path> jsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(GameData, EverySceneFileBuilds) {
    World world;
    SceneManager scenes(world, assetsRoot);
    for (const auto& file : jsonFilesUnder(assetsRoot / "scenes")) {
        std::string error;
        auto document = readJsonFile(file, error);
        // An unreadable file ends the whole test here, whereas a DataError below is recorded and
        // the loop goes on to the next scene.
        ASSERT_TRUE(document.has_value()) << error;
        try {
            ObjectBuilder builder(scenes.settings(), scenes.resources(), scenes.assets());
            for (GameObject* root : builder.buildScene(*document)) {
                // Destroyed at once, so that one scene's objects are not still in the world while
                // the next is built.
                world.destroyImmediate(*root);
            }
        } catch (const DataError& e) {
            ADD_FAILURE() << e.describe(file);
        }
    }
}

TEST(GameData, EveryResourceFileBuilds) {
    World world;
    SceneManager scenes(world, assetsRoot);
    const auto folder = assetsRoot / "resources";
    for (const auto& file : jsonFilesUnder(folder)) {
        // Turns resources/A/B.json into "A/B", the form in which resources are asked for:
        // relative, without extension, with forward slashes.
        const std::string path = std::filesystem::relative(file, folder).replace_extension().generic_string();
        std::string error;
        EXPECT_NE(scenes.resources().tryLoad(path, error), nullptr) << error;
    }
}

} // namespace
} // namespace hb::test
