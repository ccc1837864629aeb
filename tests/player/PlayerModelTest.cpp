/*
 * Checks the player's saved state: money, experience, last position, rotation and direction, and
 * the chosen sections. The tests set values through the model and look at the raw store keys, or
 * change the store directly and see what the model makes of it. Money is cached after the first
 * read, while experience and the saved vectors follow later changes in the store. Where the
 * database file itself matters, a store is opened in a temporary folder and must be closed before
 * the file is opened again.
 */
#include "player/PlayerModel.hpp"

#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteStatement.hpp"
#include "player/FreshRun.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace hb::test {
namespace {

// The database file inside a store's folder, for tests that go round the store and use SQL on it.
std::string storeFileIn(const std::filesystem::path& folder) {
    return (folder / PreferenceStore::fileName).string();
}

// Compares each component by itself, so a failure shows which one is off, and allows for float
// rounding.
void expectVec(Vec3 actual, Vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(PlayerModel, FreshInstallStoresTheFirstRunDefaultsAndSendsInstallOnce) {
    FreshRun run;
    PlayerModel& player = PlayerModel::instance();
    EXPECT_EQ(run.store().getInt("player_first_run"), 1);
    EXPECT_EQ(run.store().getString("ControlType"), "LRButtons");
    EXPECT_EQ(run.store().getString("SpeedUnits"), "KMH");
    EXPECT_EQ(run.store().getInt("Fog"), 3);
    EXPECT_EQ(run.store().getInt("AmbientSound"), 3);
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Install"});
    EXPECT_TRUE(logged("analytics: Install"));
    EXPECT_EQ(player.money(), 50000);
    EXPECT_EQ(player.getTotalExperience(), 0);
    EXPECT_FALSE(run.store().hasKey("money")) << "reading the money does not write it";

    run.restart();
    // Asks the new core for its model, so that an Install sent at every launch would show up in
    // the list of events.
    PlayerModel::instance();
    EXPECT_TRUE(analyticsNames().empty()) << "a second run sends no Install";
}

TEST(PlayerModel, TheFirstRunWritesReachTheDatabaseUnderTheirNames) {
    // Declared outside the inner block, so the folder outlives the first store and can be opened a
    // second time.
    TempDir folder;
    {
        FreshRun run(PreferenceStore::open(folder.path()));
        PlayerModel::instance().earnMoney(250);
        PlayerModel::instance().setTotalExperience(7);
        PlayerModel::instance().SceneName();
        // Writes the changes of this frame to the database. The block then ends the run and lets
        // go of the store before the file is reopened.
        run.store().commitFrame();
    }
    const auto reopened = PreferenceStore::open(folder.path());
    EXPECT_EQ(reopened->getInt("player_first_run"), 1);
    EXPECT_EQ(reopened->getString("ControlType"), "LRButtons");
    EXPECT_EQ(reopened->getString("SpeedUnits"), "KMH");
    // The default 50000 plus the 250 earned: the first earning starts from the default although no
    // money was stored yet.
    EXPECT_EQ(reopened->getInt("money"), 50250);
    EXPECT_EQ(reopened->getInt("total_experience"), 7);
    EXPECT_FALSE(reopened->hasKey("SceneName")) << "reading the sections does not write them";
}

TEST(PlayerModel, SpendingStopsAtTheBalance) {
    struct Case {
        const char* what;
        std::int32_t balance;
        std::int32_t spend;
        bool spent;
        std::int32_t left;
    };
    const Case cases[] = {
        {"the whole balance", 1200, 1200, true, 0}, {"one more than the balance", 1200, 1201, false, 1200},
        {"part of it", 1200, 200, true, 1000},      {"nothing from nothing", 0, 0, true, 0},
        {"anything from nothing", 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        FreshRun run;
        PlayerModel& player = PlayerModel::instance();
        player.setMoney(c.balance);
        EXPECT_EQ(player.spendMoney(c.spend), c.spent) << c.what;
        EXPECT_EQ(player.money(), c.left) << c.what;
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(run.store().getInt("money", -1), c.left) << c.what;
    }
}

TEST(PlayerModel, MoneyIsReadOnceAndThenCached) {
    FreshRun run;
    run.store().setInt("money", 900);
    PlayerModel& player = PlayerModel::instance();
    EXPECT_EQ(player.money(), 900);
    run.store().setInt("money", 5);
    EXPECT_EQ(player.money(), 900) << "a change behind the model's back is not seen";
    player.earnMoney(100);
    // The sum starts from the cached 900, not from the 5 in the store, and overwrites that 5 with
    // 1000.
    EXPECT_EQ(run.store().getInt("money"), 1000);
}

TEST(PlayerModel, EarningBeyondTheRangeOfMoneyStopsAtItsEnd) {
    FreshRun run;
    PlayerModel& player = PlayerModel::instance();
    // Just 10 below the largest value, so a plain 32-bit addition of 100 would overflow. The sum
    // has to stop at the maximum.
    player.setMoney(std::numeric_limits<std::int32_t>::max() - 10);
    player.earnMoney(100);
    EXPECT_EQ(player.money(), std::numeric_limits<std::int32_t>::max());
}

TEST(PlayerModel, TotalExperienceIsReadEveryTimeAndMayGoDown) {
    FreshRun run;
    PlayerModel& player = PlayerModel::instance();
    player.setTotalExperience(13);
    player.setTotalExperience(11);
    EXPECT_EQ(run.store().getInt("total_experience"), 11);
    // Written past the model. Unlike money, experience has no cached copy, so the getter returns
    // the new 40.
    run.store().setInt("total_experience", 40);
    EXPECT_EQ(player.getTotalExperience(), 40);
}

TEST(PlayerModel, SavedVectorsUseTheirKeysAndFallBackPerComponent) {
    FreshRun run;
    PlayerModel& player = PlayerModel::instance();
    player.setLastPosition({1, 2, 3});
    player.setLastRotation({10, 20, 30});
    player.setVehicleForward({0, 0.5f, -1});
    // The direction's first key carries no number, and the other two end in _1 and _2. Saved games
    // depend on these exact names.
    const std::pair<const char*, float> stored[] = {
        {"last_pos_x", 1},   {"last_pos_y", 2},        {"last_pos_z", 3},
        {"last_rot_x", 10},  {"last_rot_y", 20},       {"last_rot_z", 30},
        {"last_forward", 0}, {"last_forward_1", 0.5f}, {"last_forward_2", -1},
    };
    for (const auto& [key, value] : stored) {
        // -99 is none of the expected values, so a key that was not written cannot pass as a
        // stored 0.
        EXPECT_FLOAT_EQ(run.store().getFloat(key, -99), value) << key;
    }

    run.store().deleteKey("last_pos_x");
    run.store().deleteKey("last_pos_z");
    // x and z are missing and come from the fallback, while y keeps its stored 2.
    expectVec(player.getLastPosition({7, 8, 9}), {7, 2, 9});
    run.store().deleteKey("last_rot_y");
    expectVec(player.getLastRotation({0, -180, 0}), {10, -180, 30});
}

TEST(PlayerModel, DeletingTheSavedPositionsForgetsSectionsAndDirectionToo) {
    FreshRun run;
    PlayerModel& player = PlayerModel::instance();
    player.setLastPosition({1, 2, 3});
    player.setLastRotation({10, 20, 30});
    player.setVehicleForward({0, 0, 1});
    player.setSceneName("Desert,Bridges");
    EXPECT_EQ(player.SceneName(), "Desert,Bridges");
    // A key that has nothing to do with the position, to show that the deletion leaves it alone.
    run.store().setInt("money", 77);

    player.deleteSavedPositions();
    for (const char* key : {"last_pos_x", "last_pos_y", "last_pos_z", "last_rot_x", "last_rot_y",
                            "last_rot_z", "last_forward", "last_forward_1", "last_forward_2", "SceneName"}) {
        EXPECT_FALSE(run.store().hasKey(key)) << key;
    }
    EXPECT_TRUE(run.store().hasKey("money"));
    // The name was read before the deletion, so this also shows that the old sections are not
    // served from memory.
    EXPECT_EQ(player.SceneName(), "Mountains");
    expectVec(player.getVehicleForward(), {0, 0, 0});
    expectVec(player.getLastPosition({4, 5, 6}), {4, 5, 6});
}

// A value the game cannot use reads as the default for the run and stays stored.
TEST(PlayerModel, StoredValuesThatCannotBeWhatTheyStandForReadAsTheDefault) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        // Put into the store directly, since the model's setters may not let such a value through.
        PreferenceEntry stored;
        // Reads the value through the model and checks the result. It runs after the bad entry is
        // stored, so money is not cached before that.
        std::function<void(PlayerModel&)> expect;
    };
    const Case cases[] = {
        {"negative money", {"money", -5}, [](PlayerModel& p) { EXPECT_EQ(p.money(), 50000); }},
        {"money as text",
         {"money", std::string("lots")},
         [](PlayerModel& p) { EXPECT_EQ(p.money(), 50000); }},
        {"negative experience",
         {"total_experience", -3},
         [](PlayerModel& p) { EXPECT_EQ(p.getTotalExperience(), 0); }},
        {"a position that is not a number",
         {"last_pos_x", nan},
         [](PlayerModel& p) {
             // One unusable component discards the whole vector: y and z hold a usable 2 and 3,
             // but the result is the full fallback. A missing component is replaced on its own
             // instead.
             expectVec(p.getLastPosition({7, 8, 9}), {7, 8, 9});
         }},
        {"a position far outside the world",
         {"last_pos_y", 1e38f},
         [](PlayerModel& p) {
             expectVec(p.getLastPosition({7, 8, 9}), {7, 8, 9});
         }},
        {"an angle beyond a turn",
         {"last_rot_z", 1e9f},
         [](PlayerModel& p) {
             expectVec(p.getLastRotation({0, -180, 0}), {0, -180, 0});
         }},
        {"a direction longer than one",
         {"last_forward_1", 5.f},
         [](PlayerModel& p) {
             // Each component of a direction of length one lies within -1 to 1, so 5 cannot belong
             // to one. With no fallback argument, the getter returns zeros.
             expectVec(p.getVehicleForward(), {0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun run;
        PlayerModel& player = PlayerModel::instance();
        // Usable values first, so that the entry stored next is the sole bad part of its vector.
        player.setLastPosition({1, 2, 3});
        player.setLastRotation({10, 20, 30});
        player.setVehicleForward({0, 0, 1});
        run.store().set(c.stored.key, c.stored.value);
        // Leaves just the messages that the read below causes.
        Log::clearHistory();

        c.expect(player);
        EXPECT_TRUE(std::any_of(Log::history().begin(), Log::history().end(), [&](const LogEntry& entry) {
            return entry.level == LogLevel::Error &&
                   entry.text.starts_with("the preference \"" + c.stored.key + "\"");
        })) << "the key is named";
        ASSERT_NE(run.store().find(c.stored.key), nullptr);
        // Compares types rather than values, because NaN is not equal to itself and would fail
        // even when untouched.
        EXPECT_EQ(typeOf(*run.store().find(c.stored.key)), typeOf(c.stored.value))
            << "the stored value stays";
    }
}

// The next win adds to the default money; what was stored is set aside, not lost.
TEST(PlayerModel, MoneyBeyondThirtyTwoBitsIsNotReadAsZeroNorLostUnderTheNextWin) {
    TempDir folder;
    // Opening the store creates the file and its tables. It is closed at once, so the SQL below
    // works on a file that no store holds.
    PreferenceStore::open(folder.path()).reset();
    // The number is 2 to the power of 40. Its lower 32 bits are zero, so cutting it down to 32
    // bits would read as no money at all.
    SqliteConnection(storeFileIn(folder.path()))
        .execute("INSERT INTO preferences VALUES ('money', 'int', 1099511627776)");
    {
        FreshRun run(PreferenceStore::open(folder.path()));
        EXPECT_EQ(PlayerModel::instance().money(), 50000);
        // There is no commitFrame here, so the new sum has to reach the file by the time the run
        // is over.
        PlayerModel::instance().earnMoney(1000);
    }
    SqliteConnection file(storeFileIn(folder.path()));
    SqliteStatement money(file, "SELECT value FROM preferences WHERE key = 'money'");
    ASSERT_TRUE(money.step());
    // The default 50000 plus 1000. The large number is not part of the sum, and it must turn up
    // unchanged in the set_aside table.
    EXPECT_EQ(money.columnInt(0), 51000);
    SqliteStatement setAside(file, "SELECT value FROM set_aside WHERE key = 'money'");
    ASSERT_TRUE(setAside.step());
    EXPECT_EQ(setAside.columnInt(0), 1099511627776);
}

} // namespace
} // namespace hb::test
