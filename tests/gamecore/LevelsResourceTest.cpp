/*
 * Loads level catalogues through LevelsResource, both the game's own and small fixtures, and
 * checks the records and the errors. A running SceneManager supplies the resource loader and its
 * root folder, so it must be made before the first call that loads. Failures take two forms:
 * load() throws, while Levels::instance() logs an error and carries on with an empty catalogue.
 */
#include "gamecore/LevelsResource.hpp"

#include "gamecore/Levels.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/scene/SceneManager.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>
#include <set>

namespace hb::test {
namespace {

const std::string fixtures = HB_SOURCE_DIR "/tests/gamecore/fixtures";

// Collects the error texts in the log's history, so a test can check both their number and their
// wording.
std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const LogEntry& entry : Log::history()) {
        if (entry.level == LogLevel::Error) {
            out.push_back(entry.text);
        }
    }
    return out;
}

TEST(LevelsResource, TheGamesCatalogueLoadsInPlayOrder) {
    FreshRun run;
    SceneManager scenes(run.world, HB_SOURCE_DIR "/assets");
    // Drops whatever the setup logged, so the errors compared below come from loading the
    // catalogue alone.
    Log::clearHistory();
    const Levels& levels = Levels::instance();
    EXPECT_EQ(errors(), std::vector<std::string>{});
    ASSERT_GE(levels.levels.size(), 2u);
    std::set<std::string> played;
    for (std::size_t id = 0; id < levels.levels.size(); ++id) {
        const Level& level = *levels.levels[id];
        EXPECT_EQ(level.id(), static_cast<int>(id));
        EXPECT_NE(level.gameType(), "free") << level.name << ": a free level would end the catalogue early";
        // The lookup is by exact name, so a misspelt vehicle in the catalogue shows up here as
        // null.
        EXPECT_NE(Vehicles::instance().getByName(level.vehicle), nullptr)
            << level.name << ": " << level.vehicle;
        EXPECT_FALSE(level.scene.empty()) << level.name;
        if (level.gameType() == "contract") {
            // Three stars take three times the minimum share of goods: 30 percent asks for 90,
            // while 34 would ask for 102 and could never be reached.
            EXPECT_LE(level.minItemPercent * 3.0f, 100.0f) << level.name << ": three stars out of reach";
        }
        played.insert(level.vehicle);
    }
    // The reverse check: a vehicle added to the table without a level of its own fails here.
    for (const std::string& name : Vehicles::instance().getVehicleNames()) {
        EXPECT_TRUE(played.contains(name)) << name << " has no level";
    }
}

TEST(LevelsResource, RecordsTakeTheirFieldsAndKeepTheDefaultsOfTheRest) {
    FreshRun run;
    SceneManager scenes(run.world, fixtures);
    const std::vector<Level> levels = LevelsResource::load("Levels");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].gameType(), "checkpoints");
    EXPECT_EQ(levels[0].vehicle, "Ford F550");
    // The first record shows the defaults for these two fields, the second shows values taken from
    // the file.
    EXPECT_FLOAT_EQ(levels[0].minItemPercent, 30);
    EXPECT_EQ(levels[0].itemIndex, 0);
    EXPECT_EQ(levels[1].gameType(), "free");
    EXPECT_EQ(levels[1].price, 250);
    EXPECT_FLOAT_EQ(levels[1].minItemPercent, 45.5f);
    EXPECT_EQ(levels[1].scene, "");
}

TEST(LevelsResource, ABrokenFileSaysWhereAndWhat) {
    FreshRun run;
    SceneManager scenes(run.world, fixtures);
    const std::pair<const char*, const char*> cases[] = {
        {"Broken/BadGameType", "_gameType"},
        {"Broken/NoCatalogue", "no LevelCatalogue"},
        {"Missing", "Missing"},
        {"../Levels", "../Levels"},
    };
    for (const auto& [path, mention] : cases) {
        try {
            LevelsResource::load(path);
            // Reached only if load() did not throw. It records a failure without ending the loop,
            // so the remaining paths are still tried.
            ADD_FAILURE() << path << " loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << path << ": " << e.what();
        }
    }
}

TEST(LevelsResource, WithoutAResourceLoaderTheCatalogueIsEmptyAndTheErrorToldOnce) {
    FreshRun run;
    // No SceneManager is made in this test, so the first use of the catalogue has no loader to
    // read with.
    EXPECT_TRUE(Levels::instance().levels.empty());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "the level catalogue \"Levels\" cannot be loaded: no resource loader is running");
    // A second request finds the same empty catalogue and does not try again, so the error count
    // stays at 1.
    EXPECT_TRUE(Levels::instance().levels.empty());
    EXPECT_EQ(errors().size(), 1u);
    // Even index 0 has no level here, and the game falls back to its free-roam record.
    GameManager::instance().setCurrentLevel(0);
    EXPECT_EQ(GameManager::instance().getCurrentLevel().name, "Test drive");
}

} // namespace
} // namespace hb::test
