/*
 * Covers the ordinary life of a store: typed values, defaults for missing keys, and writes that
 * are visible at once in the store but reach the file only with commitFrame or on closing. Many
 * tests open a second store on the same folder, because that one shows what is in the file and not
 * what the first holds in memory. A store opened as an unnamed temporary closes at the end of its
 * statement, so a write made through it is committed by then. Tests that need no file use
 * openInMemory.
 */
#include "platform/store/PreferenceStore.hpp"

#include "StoreFiles.hpp"
#include "support/TempDir.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace hb::test {
namespace {

// No value in typedCases equals one of these three defaults, so a getter that returns one did not
// find a value of its type.
constexpr std::int32_t intDefault = -7;
constexpr float floatDefault = -7.5f;
const std::string stringDefault = "fallback";

// Each getter returns the stored value when the type matches and its default otherwise.
void expectReadsAs(const PreferenceStore& store, const std::string& key, const PreferenceValue& stored) {
    // At most one of the three pointers is set. With an int 42 stored, getInt must give 42, while
    // getFloat gives -7.5 and getString "fallback": nothing is converted between types.
    const auto* i = std::get_if<std::int32_t>(&stored);
    const auto* f = std::get_if<float>(&stored);
    const auto* s = std::get_if<std::string>(&stored);
    EXPECT_TRUE(store.hasKey(key));
    EXPECT_EQ(store.getInt(key, intDefault), i ? *i : intDefault);
    EXPECT_EQ(store.getFloat(key, floatDefault), f ? *f : floatDefault);
    EXPECT_EQ(store.getString(key, stringDefault), s ? *s : stringDefault);
}

struct TypedCase {
    const char* name;
    PreferenceValue stored;
};

// Floats are compared exactly, so 0.1f and the smallest denormal must come back without any
// rounding. The last string passes its length because of the NUL: a, NUL, b, a space and the two
// bytes of é make 6. NaN has a test of its own, since it does not equal itself.
const TypedCase typedCases[] = {
    {"int", std::int32_t{42}},
    {"int zero", std::int32_t{0}},
    {"int min", std::numeric_limits<std::int32_t>::min()},
    {"int max", std::numeric_limits<std::int32_t>::max()},
    {"float", 0.1f},
    {"float negative", -1234.5f},
    {"float huge", 3.0e38f},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float tiny", std::numeric_limits<float>::denorm_min()},
    {"string", std::string("Mountains,Desert")},
    {"string empty", std::string()},
    {"string quote and SQL", std::string("x'); DROP TABLE preferences; --")},
    {"string with NUL and UTF-8", std::string("a\0b \xc3\xa9", 6)},
};

TEST(PreferenceStore, TypedValuesReadBackAndSurviveReopening) {
    TempDir dir;
    {
        auto store = PreferenceStore::open(dir.path());
        for (const auto& c : typedCases) {
            SCOPED_TRACE(c.name);
            // The name of the case is also the key, so all the values lie side by side in one
            // store and must not disturb each other.
            store->set(c.name, c.stored);
            expectReadsAs(*store, c.name, c.stored);
        }
        store->commitFrame();
    }
    auto reopened = PreferenceStore::open(dir.path());
    for (const auto& c : typedCases) {
        SCOPED_TRACE(std::string("reopened: ") + c.name);
        expectReadsAs(*reopened, c.name, c.stored);
    }
}

TEST(PreferenceStore, NanFloatSurvivesReopening) {
    TempDir dir;
    PreferenceStore::open(dir.path())->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    auto reopened = PreferenceStore::open(dir.path());
    // The default is 1, so a NaN here can only come from the stored entry and not from a missing
    // key.
    EXPECT_TRUE(std::isnan(reopened->getFloat("nan", 1.f)));
}

TEST(PreferenceStore, MissingKeyReadsAsDefault) {
    auto store = PreferenceStore::openInMemory();
    EXPECT_FALSE(store->hasKey("missing"));
    // Without a default argument the getters fall back to zero or to an empty string.
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getFloat("missing"), 0.f);
    EXPECT_EQ(store->getString("missing"), "");
    EXPECT_EQ(store->find("missing"), nullptr);
    EXPECT_EQ(store->getInt("missing", 50000), 50000);
    EXPECT_EQ(store->getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->getString("missing", "Mountains"), "Mountains");
}

TEST(PreferenceStore, SetReplacesValueAndType) {
    TempDir dir;
    {
        auto store = PreferenceStore::open(dir.path());
        store->setInt("key", 1);
        // Committing the int first makes the second write replace a row already in the file, with
        // another type, and not merely a pending write.
        store->commitFrame();
        store->setString("key", "now a string");
        expectReadsAs(*store, "key", std::string("now a string"));
    }
    expectReadsAs(*PreferenceStore::open(dir.path()), "key", std::string("now a string"));
}

// The writes of a frame are reduced to each key's end state; the order within the frame matters.
struct FrameCase {
    const char* name;
    Contents before; // committed in an earlier frame
    std::function<void(PreferenceStore&)> frame;
    Contents after;
};

// Each row tells apart an order that is easily mixed up. In "set then delete" the file holds a = 1
// and the frame sets 2 and deletes: the result must be no entry, neither 2 nor the old 1. In
// "delete all then set" the wipe must not take c, which was set after it. In "set twice" the later
// write decides the type as well as the value.
const FrameCase frameCases[] = {
    {"delete", {{"a", 1}, {"b", 2}}, [](PreferenceStore& s) { s.deleteKey("a"); }, {{"b", 2}}},
    {"delete a missing key", {{"a", 1}}, [](PreferenceStore& s) { s.deleteKey("z"); }, {{"a", 1}}},
    {"set then delete",
     {{"a", 1}},
     [](PreferenceStore& s) {
         s.setInt("a", 2);
         s.deleteKey("a");
     },
     {}},
    {"delete then set",
     {{"a", 1}},
     [](PreferenceStore& s) {
         s.deleteKey("a");
         s.setInt("a", 2);
     },
     {{"a", 2}}},
    {"delete all then set",
     {{"a", 1}, {"b", 2}},
     [](PreferenceStore& s) {
         s.deleteAll();
         s.setInt("c", 3);
     },
     {{"c", 3}}},
    {"set then delete all",
     {{"a", 1}},
     [](PreferenceStore& s) {
         s.setInt("b", 2);
         s.deleteAll();
     },
     {}},
    {"set twice",
     {},
     [](PreferenceStore& s) {
         s.setInt("a", 1);
         s.setFloat("a", 2.f);
     },
     {{"a", 2.f}}},
};

TEST(PreferenceStore, FrameEndStateIsWhatGetsCommitted) {
    for (const auto& c : frameCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            auto store = PreferenceStore::open(dir.path());
            for (const auto& [key, value] : c.before) {
                store->set(key, value);
            }
            // Commits the starting contents separately, so that the frame works on rows already in
            // the file.
            store->commitFrame();
            c.frame(*store);
            // The same end state is expected twice: here from memory before the commit, and below
            // from the reopened file.
            EXPECT_EQ(contentsOf(*store), c.after);
            store->commitFrame();
        }
        EXPECT_EQ(contentsOf(*PreferenceStore::open(dir.path())), c.after);
    }
}

// The entries of one frame's writes serve the next frames' writes: each frame commits only its own.
TEST(PreferenceStore, FrameAfterFrameCommitsEachFramesOwnWrites) {
    TempDir dir;
    {
        auto store = PreferenceStore::open(dir.path());
        store->setInt("a", 1);
        store->setString("b", "two");
        store->setFloat("c", 3.f);
        store->commitFrame();
        store->setString("QualityManager_qualitymode", "VERY_HIGH"); // longer than any key before
        store->deleteKey("a");
        // From the first frame, b and c must survive this commit, though neither is written in it.
        store->commitFrame();
        store->setInt("b", 5);
        store->commitFrame();
        // This second store reads the file while the first is still open, so it sees exactly the
        // three commits so far: a deleted, b changed from "two" to 5 and c untouched since the
        // first frame.
        EXPECT_EQ(contentsOf(*PreferenceStore::open(dir.path())),
                  (Contents{{"b", 5}, {"c", 3.f}, {"QualityManager_qualitymode", std::string("VERY_HIGH")}}));
        // The wipe and the new key share one frame, so only d may be left: b, c and the long key
        // all go.
        store->deleteAll();
        store->setInt("d", 4);
        store->commitFrame();
    }
    EXPECT_EQ(contentsOf(*PreferenceStore::open(dir.path())), (Contents{{"d", 4}}));
}

TEST(PreferenceStore, WritesReachTheFileAtTheEndOfTheFrame) {
    TempDir dir;
    auto store = PreferenceStore::open(dir.path());
    store->setInt("money", 49000);
    EXPECT_EQ(store->getInt("money"), 49000) << "a frame reads its own writes";
    // The first store has the file open but uncommitted, so a separate one must not find the key
    // yet.
    EXPECT_FALSE(PreferenceStore::open(dir.path())->hasKey("money")) << "not in the file before the commit";
    store->commitFrame();
    EXPECT_EQ(PreferenceStore::open(dir.path())->getInt("money"), 49000) << "in the file after the commit";
}

TEST(PreferenceStore, ClosingCommitsTheUnfinishedFrame) {
    TempDir dir;
    // There is no commitFrame here; the destructor at the end of the statement has to save the
    // value.
    PreferenceStore::open(dir.path())->setString("SceneName", "Mountains");
    EXPECT_EQ(PreferenceStore::open(dir.path())->getString("SceneName"), "Mountains");
}

TEST(PreferenceStore, EntriesAreOrderedByKey) {
    auto store = PreferenceStore::openInMemory();
    store->setInt("b", 2);
    store->setString("a", "1");
    store->setFloat("c", 3.f);
    auto entries = store->entries();
    // Stops the test on a wrong count, as the lines below index the entries. They were set in the
    // order b, a, c.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(typeOf(entries[0].value), PreferenceType::String);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(typeOf(entries[1].value), PreferenceType::Int);
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(typeOf(entries[2].value), PreferenceType::Float);
}

TEST(PreferenceStore, CurrentIsTheStoreTheAppSet) {
    auto owned = PreferenceStore::openInMemory();
    // setCurrent takes over the ownership, so the address is noted first. Equal addresses show
    // that current() hands out this very object.
    PreferenceStore* store = owned.get();
    PreferenceStore::setCurrent(std::move(owned));
    EXPECT_EQ(&PreferenceStore::current(), store);

    // This drops the app's store, after which the raw pointer above must not be used. current()
    // still has to give a usable store, and the same one on both calls, or the value set by the
    // first would be missing in the second.
    PreferenceStore::setCurrent(nullptr);
    PreferenceStore::current().setInt("usable without an app", 1);
    EXPECT_EQ(PreferenceStore::current().getInt("usable without an app"), 1);
    // Leaves no store with this test's key behind for the tests that follow.
    PreferenceStore::setCurrent(nullptr);
}

TEST(PreferenceStore, DefaultDataDirIsInTheUsersDataFolder) {
    TempDir home;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the string that getenv points to.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    std::filesystem::path dataDir = PreferenceStore::defaultDataDir();
    // Put back before the checks, so that a failure cannot leave the variable pointing at a folder
    // that is about to be removed.
    previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    // Only the first part of the path below the data folder is compared, so the store's folder may
    // lie deeper. The temporary home starts without it, so the check above shows that
    // defaultDataDir also creates it.
    EXPECT_EQ(std::filesystem::relative(dataDir, home.path()).begin()->string(), "haulbound") << dataDir;
}

} // namespace
} // namespace hb::test
