/*
 * Covers stored values that the game cannot use, of two kinds. A row whose value does not fit its
 * declared type is refused when the store is opened, and a value of the wrong type or range is
 * refused by getIntWithin and getFloatWithin when it is read. In both cases the caller gets its
 * default, one error is logged and the stored value stays until the game writes or deletes the
 * key, when it moves to the set_aside table. The helpers reach the file through SQLite directly,
 * since the store's own interface does not show such rows.
 */
#include "StoreFiles.hpp"
#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteStatement.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace hb::test {
namespace {

// A row the store's own writes never make: written straight into the file.
void writeRow(const fs::path& dataDir, const std::string& key, const std::string& type,
              const std::string& sqlValue) {
    // Opening and closing a store first creates the file and its preferences table, which the
    // INSERT below needs.
    PreferenceStore::open(dataDir).reset();
    SqliteConnection connection(storeFile(dataDir).string());
    // The test's own text; no outside input reaches this SQL.
    connection.execute(
        ("INSERT OR REPLACE INTO preferences VALUES ('" + key + "', '" + type + "', " + sqlValue + ")")
            .c_str());
}

// The row as the file holds it: "type value", or "" when there is none.
std::string rowInFile(const fs::path& dataDir, const std::string& table, const std::string& key) {
    SqliteConnection connection(storeFile(dataDir).string());
    // quote() writes the value as an SQL literal, so the text '50000' and the number 50000 look
    // different. It also turns NULL into a word; joining a bare NULL with || would make the whole
    // result NULL. The table name is joined into the text because a parameter can only stand for a
    // value.
    SqliteStatement row(connection, "SELECT type || ' ' || quote(value) FROM " + table + " WHERE key = ?1");
    row.bindText(1, key);
    return row.step() ? row.columnText(0) : "";
}

struct UnfitRow {
    const char* type;
    const char* sqlValue;
    // The middle of the expected log message, between the key and the sentence about the default.
    const char* reason;
};

// 1e300 is a valid double, but the largest float is about 3.4e38, so it cannot be narrowed to a
// finite float.
const UnfitRow unfitRows[] = {
    {"int", "1099511627776", "holds 1099511627776, outside the 32-bit range"},
    {"int", "2.5", "holds a number with a point, but its type is int"},
    {"int", "'50000'", "holds a text, but its type is int"},
    {"int", "NULL", "holds nothing, but its type is int"},
    {"float", "1e300", "holds 1e+300, outside the float range"},
    {"float", "'0.5'", "holds a text, but its type is float"},
    {"string", "x'00ff'", "holds raw bytes, but its type is string"},
    {"string", "7", "holds a whole number, but its type is string"},
};

// A stored 2^40 must not read as 0 and then be lost under the next win.
TEST(PreferenceStoreReject, ARowThatDoesNotFitItsTypeReadsAsTheDefaultAndIsKeptUntilWrittenOver) {
    for (const auto& c : unfitRows) {
        SCOPED_TRACE(std::string(c.type) + " " + c.sqlValue);
        TempDir dir;
        writeRow(dir.path(), "money", c.type, c.sqlValue);
        // Taken before the open, as the form in which the row must still be found later.
        const std::string stored = rowInFile(dir.path(), "preferences", "money");
        Log::clearHistory();
        auto store = PreferenceStore::open(dir.path());

        EXPECT_EQ(store->getInt("money", 50000), 50000);
        // find agrees with the getter: an unfit row looks like a missing key.
        EXPECT_EQ(store->find("money"), nullptr);
        EXPECT_EQ(errorsLogged(),
                  std::vector<std::string>{"the preference \"money\" " + std::string(c.reason) +
                                           "; the game uses its default this run and keeps the "
                                           "stored value"});
        // A commit of some other key must leave the unfit row alone.
        store->setInt("other", 1);
        store->commitFrame();
        EXPECT_EQ(rowInFile(dir.path(), "preferences", "money"), stored)
            << "kept while the game does not write it";

        store->setInt("money", 51000);
        store->commitFrame();
        EXPECT_EQ(rowInFile(dir.path(), "preferences", "money"), "int 51000");
        EXPECT_EQ(rowInFile(dir.path(), "set_aside", "money"), stored) << "set aside for the player";
    }
}

// The literal decides which type is stored: 12 is an int, 12.f a float, and neither may pass for
// the other.
struct CheckedRead {
    const char* name;
    PreferenceValue stored;
    bool accepted;
};

TEST(PreferenceStoreReject, CheckedReadsTakeOnlyValuesOfTheirTypeAndRange) {
    // Read with the range 0 to 100, both ends included: 0 and 100 pass, -1 and 101 do not. 12.f
    // would be in range, so only its type rules it out.
    const CheckedRead intReads[] = {
        {"inside", 12, true},
        {"lowest", 0, true},
        {"highest", 100, true},
        {"below", -1, false},
        {"above", 101, false},
        {"a float", 12.f, false},
        {"a string", std::string("12"), false},
    };
    // Read with the range -1 to 1. NaN compares false with both ends, so a test for "below or
    // above" alone would let it through. 1e38f is finite but too large.
    const CheckedRead floatReads[] = {
        {"inside", 0.5f, true},
        {"at the ends", -1.f, true},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), false},
        {"infinite", std::numeric_limits<float>::infinity(), false},
        {"huge", 1e38f, false},
        {"an int", 0, false},
    };
    for (const auto& c : intReads) {
        SCOPED_TRACE(std::string("int ") + c.name);
        auto store = PreferenceStore::openInMemory();
        store->set("count", c.stored);
        Log::clearHistory();
        // std::get throws when the variant holds another type, so it is called only for accepted
        // rows. No row stores 7, so a 7 can only be the default.
        const std::int32_t expected = c.accepted ? std::get<std::int32_t>(c.stored) : 7;
        EXPECT_EQ(store->getIntWithin("count", 0, 100, 7), expected);
        // The second read must give the same answer without logging again.
        EXPECT_EQ(store->getIntWithin("count", 0, 100, 7), expected);
        EXPECT_EQ(errorsLogged().size(), c.accepted ? 0u : 1u) << "a rejected value is reported once";
        EXPECT_TRUE(store->hasKey("count")) << "and stays stored";
    }
    for (const auto& c : floatReads) {
        SCOPED_TRACE(std::string("float ") + c.name);
        auto store = PreferenceStore::openInMemory();
        store->set("x", c.stored);
        Log::clearHistory();
        // The default 2.5 lies outside the range of -1 to 1, which shows that it is returned as
        // given and not checked or clamped.
        const float expected = c.accepted ? std::get<float>(c.stored) : 2.5f;
        EXPECT_EQ(store->getFloatWithin("x", -1.f, 1.f, 2.5f), expected);
        EXPECT_EQ(errorsLogged().size(), c.accepted ? 0u : 1u);
    }
    auto store = PreferenceStore::openInMemory();
    EXPECT_EQ(store->getIntWithin("missing", 0, 100, 7), 7);
    EXPECT_EQ(store->getFloatWithin("missing", 0.f, 1.f, 0.25f), 0.25f);
}

TEST(PreferenceStoreReject, AValueTheGameRejectsIsSetAsideWhenTheGameWritesOrDeletesIt) {
    TempDir dir;
    {
        auto store = PreferenceStore::open(dir.path());
        // The plain setters accept any value of their type; the range is known only to the checked
        // reads. Leaving the block closes the store and so saves both.
        store->setInt("money", -5);
        store->setFloat("last_pos_x", std::numeric_limits<float>::quiet_NaN());
    }
    auto store = PreferenceStore::open(dir.path());
    // These reads come before the writes because they are what rejects the two values.
    EXPECT_EQ(store->getIntWithin("money", 0, std::numeric_limits<std::int32_t>::max(), 50000), 50000);
    EXPECT_EQ(store->getFloatWithin("last_pos_x", -1e4f, 1e4f, 0.f), 0.f);
    store->setInt("money", 50100);
    store->deleteKey("last_pos_x");
    store->commitFrame();

    EXPECT_EQ(rowInFile(dir.path(), "set_aside", "money"), "int -5");
    EXPECT_EQ(rowInFile(dir.path(), "set_aside", "last_pos_x"), "float NULL") << "SQLite keeps a NaN as NULL";
    EXPECT_EQ(rowInFile(dir.path(), "preferences", "money"), "int 50100");
    EXPECT_EQ(rowInFile(dir.path(), "preferences", "last_pos_x"), "");
    Log::clearHistory();
    // The replacement passes the same check that refused -5, so the key reads normally again.
    EXPECT_EQ(store->getIntWithin("money", 0, std::numeric_limits<std::int32_t>::max(), 50000), 50100);
    EXPECT_TRUE(errorsLogged().empty());
}

} // namespace
} // namespace hb::test
