/*
 * Stores typed preferences in a SQLite table. Opening sets the journal mode, checks the file and
 * brings its schema up to date before the three write statements are prepared, since they need the
 * table to exist. loadAll() turns rows into values and apply() replays a set of pending changes in
 * a single transaction. The type names tie the two together: what apply() writes in the type
 * column decides how loadAll() reads the value.
 */
#include "platform/store/PreferenceDatabase.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/SqliteError.hpp"
#include "platform/store/StoreMigrations.hpp"

#include <array>
#include <limits>
#include <sqlite3.h>
#include <string_view>

namespace hb {
namespace {

// Indexed by PreferenceType.
constexpr std::array<std::string_view, 3> typeNames = {"int", "float", "string"};

std::string_view typeName(const PreferenceValue& value) {
    return typeNames[static_cast<std::size_t>(typeOf(value))];
}

// A new file has user_version 0, SQLite's default, so every migration with a higher number runs on
// it.
int schemaVersion(SqliteConnection& connection) {
    SqliteStatement query(connection, "PRAGMA user_version");
    query.step();
    return static_cast<int>(query.columnInt(0));
}

void quickCheck(SqliteConnection& connection) {
    SqliteStatement check(connection, "PRAGMA quick_check");
    // Only the first row is read: a lone ok means no problem was found, and no row at all counts
    // as a failure.
    std::string verdict = check.step() ? check.columnText(0) : "no answer";
    if (verdict != "ok") {
        // The first line names the first problem; the rest lists its consequences, page by page.
        throw SqliteError(SQLITE_CORRUPT, "quick_check: " + verdict.substr(0, verdict.find('\n')));
    }
}

void migrate(SqliteConnection& connection) {
    auto migrations = storeMigrations();
    int version = schemaVersion(connection);
    // Takes the last entry as the newest, so the list must not be empty and must be in ascending
    // order.
    int latest = migrations.back().version;
    if (version > latest) {
        throw SqliteError(SQLITE_ERROR, "schema version " + std::to_string(version) +
                                            " is newer than this build knows (" + std::to_string(latest) +
                                            ")");
    }
    for (const auto& migration : migrations) {
        if (migration.version <= version) {
            continue;
        }
        // Each step commits together with its version number, so an interrupted upgrade resumes at
        // the right step. From version 1 with steps 1 to 3, step 1 is skipped and 2 and 3 run.
        connection.transaction([&] {
            connection.execute(migration.sql);
            // A pragma takes no bound parameters; the number is our own constant.
            connection.execute(("PRAGMA user_version = " + std::to_string(migration.version)).c_str());
        });
    }
}

std::unique_ptr<SqliteConnection> openChecked(const std::string& path) {
    auto connection = std::make_unique<SqliteConnection>(path);
    // WAL with synchronous FULL: a commit is on disk when it returns, and a crash at any moment
    // leaves the last committed transaction. The pragma is also the first read of the file, so a
    // file that is not a database fails here.
    connection->execute("PRAGMA journal_mode = WAL");
    connection->execute("PRAGMA synchronous = FULL");
    // Checked before migrating, so that no migration runs on a file that fails the check.
    quickCheck(*connection);
    migrate(*connection);
    return connection;
}

PreferenceValue readValue(const SqliteStatement& row, PreferenceType type) {
    switch (type) {
    case PreferenceType::Int:
        return static_cast<std::int32_t>(row.columnInt(2));
    case PreferenceType::Float:
        // SQLite keeps a NaN as NULL.
        return row.columnIsNull(2) ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(row.columnDouble(2));
    case PreferenceType::String:
        break;
    }
    return row.columnText(2);
}

void bindValue(SqliteStatement& statement, int index, const PreferenceValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                statement.bindInt(index, v);
            } else if constexpr (std::is_same_v<T, float>) {
                // Every finite float fits a double exactly, so reading it back gives the same
                // float.
                statement.bindDouble(index, v);
            } else {
                statement.bindText(index, v);
            }
        },
        value);
}

} // namespace

// The connection is declared first in the class, so it exists before the statements built from it
// and is destroyed after them.
PreferenceDatabase::PreferenceDatabase(const std::string& path)
    : connection_(openChecked(path))
    , upsert_(*connection_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)")
    , remove_(*connection_, "DELETE FROM preferences WHERE key = ?1")
    , removeAll_(*connection_, "DELETE FROM preferences") {}

std::vector<PreferenceEntry> PreferenceDatabase::loadAll() {
    std::vector<PreferenceEntry> entries;
    SqliteStatement select(*connection_, "SELECT key, type, value FROM preferences");
    while (select.step()) {
        std::string key = select.columnText(0);
        std::string type = select.columnText(1);
        std::size_t typeIndex = 0;
        // Finds the enum value by position: "float" stops at 1, which is PreferenceType::Float.
        // Reaching the size means no name matched.
        while (typeIndex < typeNames.size() && typeNames[typeIndex] != type) {
            ++typeIndex;
        }
        if (typeIndex == typeNames.size()) {
            Log::warning("preference \"" + key + "\" has the unknown type \"" + type + "\"; ignored");
            continue;
        }
        entries.push_back({std::move(key), readValue(select, static_cast<PreferenceType>(typeIndex))});
    }
    return entries;
}

void PreferenceDatabase::apply(const PreferenceChanges& changes) {
    connection_->transaction([&] {
        // The deletion comes first, or it would take the frame's own writes with it.
        if (changes.erasesAll()) {
            removeAll_.run();
        }
        for (const auto& [key, value] : changes.writes()) {
            if (value) {
                // The type is replaced along with the value, so a key can change from int to
                // string.
                upsert_.bindText(1, key).bindText(2, typeName(*value));
                bindValue(upsert_, 3, *value);
                upsert_.run();
            } else {
                // Deleting a key the table does not hold changes no row and is not an error.
                remove_.bindText(1, key).run();
            }
        }
    });
}

} // namespace hb
