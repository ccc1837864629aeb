/*
 * Reads project settings from the game's own file, from small inline documents and from a path
 * that does not exist. ProjectSettings::load answers a failure with an empty optional and a logged
 * line, while fromJson throws a DataError whose describe puts the file before the place. The first
 * test ties the game's file to fixed names, so renaming one of those layers, tags or presets there
 * has to be followed here.
 */
#include "platform/scene/ProjectSettings.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/DataError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

const std::filesystem::path projectFile = HB_SOURCE_DIR "/assets/ProjectSettings.json";

TEST(ProjectSettings, TheGamesFileHasTheLayersTagsAndPresetsTheGameNames) {
    Log::clearHistory();
    auto settings = ProjectSettings::load(projectFile);
    // load returns only an empty optional on failure, so the reason is fetched from the last line
    // of the log.
    ASSERT_TRUE(settings.has_value()) << (Log::history().empty() ? "" : Log::history().back().text);
    for (const char* layer : {"Default", "Player", "Truck", "Item", "FalledItem", "Water", "Asphalt", "UI",
                              "Ignore Raycast", "Terrain"}) {
        // An unknown name gives -1, so any index from 0 up means that the layer exists.
        EXPECT_GE(settings->layerIndex(layer), 0) << layer;
    }
    EXPECT_EQ(settings->layerIndex("Default"), 0);
    for (const char* tag : {"Untagged", "Player", "MainCamera", "StartPosition", "Item"}) {
        EXPECT_TRUE(settings->hasTag(tag)) << tag;
    }
    const int fallen = settings->layerIndex("FalledItem");
    // The pair is asked in both orders, because ignoring a collision must not depend on which
    // layer comes first.
    EXPECT_FALSE(settings->layersCollide(fallen, settings->layerIndex("Truck")));
    EXPECT_FALSE(settings->layersCollide(settings->layerIndex("Truck"), fallen)) << "the matrix is symmetric";
    EXPECT_TRUE(settings->layersCollide(fallen, settings->layerIndex("Terrain")));
    // ASSERT rather than EXPECT, since the indices up to 5 below would run past the end of a
    // shorter list.
    ASSERT_EQ(settings->qualityPresets().size(), 6u);
    EXPECT_EQ(settings->qualityPresets()[0].name, "Fastest");
    EXPECT_EQ(settings->qualityPresets()[3].name, "Good");
    EXPECT_EQ(settings->qualityPresets()[5].name, "Fantastic");
    // The default is kept as an index into the presets, here that of "Good", although a document
    // gives it by name.
    EXPECT_EQ(settings->defaultQuality(), 3);
    ASSERT_NE(settings->section("keyBindings"), nullptr);
    EXPECT_TRUE(settings->section("keyBindings")->is_object());
    EXPECT_EQ(settings->section("nothing"), nullptr);
}

TEST(ProjectSettings, LayerLookups) {
    const ProjectSettings settings =
        ProjectSettings::fromJson(nlohmann::json::parse(R"({"layers": ["Default", "", "Water", "Player"]})"));
    // A layer's index is its position in the array. The empty entry keeps its place at 1, so Water
    // is 2 and Player 3.
    EXPECT_EQ(settings.layerIndex("Player"), 3);
    EXPECT_EQ(settings.layerIndex(""), -1) << "an unused layer has no name to find";
    EXPECT_EQ(settings.layerName(2), "Water");
    EXPECT_EQ(settings.layerName(40), "");
    // Layer n is bit n: Water gives 4 and Player 8, together 12, and the unknown "Nope" adds
    // nothing.
    EXPECT_EQ(settings.layerMask({"Water", "Player", "Nope"}), (1u << 2) | (1u << 3));
    // Layers collide unless the document says otherwise, and this one ignores no pair. The index
    // -1, which layerIndex gives for an unknown name, collides with nothing here.
    EXPECT_TRUE(settings.layersCollide(2, 3));
    EXPECT_FALSE(settings.layersCollide(-1, 3));
}

TEST(ProjectSettings, WrongDocumentsNameThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": "Default"})", "layers: expected an array of layer names"},
        {R"({"layers": ["Default", 3]})", "layers[1]: expected a layer name (\"\" for an unused layer)"},
        {R"({"layers": ["Default", "Water", "Water"]})", "layers[2]: layer \"Water\" is named twice"},
        {R"({"tags": ["Player", ""]})", "tags[1]: expected a tag name"},
        {R"({"ignoredCollisions": [["Default", "Sky"]]})", "ignoredCollisions[0]: unknown layer \"Sky\""},
        {R"({"ignoredCollisions": [["Default"]]})", "ignoredCollisions[0]: expected a pair of layer names"},
        {R"({"quality": {"presets": [{"name": "Low", "antiAliasing": 16}]}})",
         "quality.presets[0].antiAliasing: expected a number from 0 to 8"},
        {R"({"quality": {"presets": [{"name": "Low", "anisotropic": "Always"}]}})",
         "quality.presets[0].anisotropic: expected one of Disable, Enable, ForceEnable"},
        {R"({"quality": {"presets": [{"name": "Low"}], "default": "High"}})",
         "quality.default: expected the name of a preset"},
    };
    for (const auto& [document, message] : cases) {
        try {
            // The result is dropped because the call has to throw; getting to the next line is the
            // failure. An exception of another type would not be caught here and would end the
            // test.
            ProjectSettings::fromJson(nlohmann::json::parse(document));
            ADD_FAILURE() << document << " was accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.describe("f.json"), std::string("f.json: ") + message) << document;
        }
    }
}

TEST(ProjectSettings, MissingFileIsOneErrorAndNoSettings) {
    Log::clearHistory();
    EXPECT_FALSE(ProjectSettings::load("/nonexistent/ProjectSettings.json").has_value());
    // The failure must be logged exactly once, and ASSERT also keeps the next line from indexing
    // an empty history.
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].text, "/nonexistent/ProjectSettings.json: cannot be read");
}

} // namespace
} // namespace hb::test
