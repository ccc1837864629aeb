// The shipped world as the autopilot's errands and a driver see it: with all four sections in, the
// roads join into one network, so every job station reaches every other along them; and each
// section's ground meets its neighbours' along their borders, with no step.
#include "../player/FreshRun.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/scene/SceneManager.hpp"
#include "streaming/RoadGraph.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

const std::filesystem::path assets = std::filesystem::path(HB_SOURCE_DIR) / "assets";
constexpr const char* sections[] = {"Mountains", "Town", "Farmland", "Lakes"};

struct Station {
    std::string name;
    Vec3 place;
};

// The stations under "JobPositions" of the driving scene, read from its file.
std::vector<Station> stations() {
    std::ifstream in(assets / "scenes/StartingScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<Station> found;
    for (const nlohmann::json& object : scene["objects"]) {
        if (object["name"] == "JobPositions") {
            for (const nlohmann::json& station : object["children"]) {
                const nlohmann::json& p = station["transform"]["position"];
                found.push_back(
                    {station["name"], Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>())});
            }
        }
    }
    return found;
}

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

struct WholeWorld : testing::Test {
    void SetUp() override {
        AssetFolder::set(assets);
        for (const char* section : sections) {
            ASSERT_NE(scenes.loadSceneNow(section, LoadSceneMode::Additive), nullptr) << section;
        }
    }
    FreshRun run;
    SceneManager scenes{run.world, assets};
};

TEST_F(WholeWorld, EveryJobStationReachesEveryOtherAlongTheRoads) {
    const std::vector<Station> all = stations();
    ASSERT_GE(all.size(), 12u);
    const RoadGraph roads = RoadGraph::ofLoadedRoads();
    for (const Station& from : all) {
        for (const Station& to : all) {
            if (&from == &to) {
                continue;
            }
            const std::vector<Vec3> way = roads.route(from.place, to.place);
            ASSERT_FALSE(way.empty()) << from.name << " to " << to.name;
            EXPECT_LT(flatDistance(way.front(), from.place), 5.0f) << from.name << " to " << to.name;
            EXPECT_LT(flatDistance(way.back(), to.place), 5.0f) << from.name << " to " << to.name;
        }
    }
}

// A section's height samples (513 a side, row by row from its low z), read from its file.
std::vector<std::uint16_t> heights(const char* section) {
    std::ifstream in(assets / "terrain" / (std::string(section) + ".r16"), std::ios::binary);
    std::vector<std::uint16_t> samples(513 * 513);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    EXPECT_TRUE(in) << section;
    return samples;
}

TEST(WorldBorders, NeighbouringSectionsHaveTheSameGroundAlongTheirBorder) {
    constexpr int n = 513;
    struct Case {
        const char* first;  // west or north
        const char* second; // east or south
        bool eastOf;        // the second lies east of the first, else south of it
    };
    const Case cases[] = {{"Mountains", "Town", true},
                          {"Farmland", "Lakes", true},
                          {"Mountains", "Farmland", false},
                          {"Town", "Lakes", false}};
    for (const Case& c : cases) {
        const std::vector<std::uint16_t> a = heights(c.first);
        const std::vector<std::uint16_t> b = heights(c.second);
        int worst = 0;
        for (int i = 0; i < n; ++i) {
            // East: the first's last column against the second's first; south: the first's first row
            // against the second's last.
            const int ka = c.eastOf ? i * n + (n - 1) : i;
            const int kb = c.eastOf ? i * n : (n - 1) * n + i;
            worst = std::max(worst, std::abs(int(a[ka]) - int(b[kb])));
        }
        EXPECT_LE(worst, 1) << c.first << " and " << c.second << " (samples of 2 mm)";
    }
}

} // namespace
} // namespace hb::test
