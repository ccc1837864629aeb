#include "platform/store/internal/PreferenceDatabase.hpp"

#include "platform/store/internal/LogOwnership.hpp"
#include "platform/store/internal/StoreMigrations.hpp"

#include <random>
#include <sqlite3.h>

namespace hb {
namespace {

std::int64_t pragmaValue(SqliteConnection& connection, const char* pragma) {
    SqliteStatement query(connection, pragma);
    query.step();
    return query.columnInt(0);
}

void quickCheck(SqliteConnection& connection) {
    SqliteStatement check(connection, "PRAGMA quick_check");
    std::string verdict = check.step() ? check.columnText(0) : "no answer";
    if (verdict != "ok") {
        // The first line names the first problem; the rest lists its consequences, page by page.
        throw SqliteError(SQLITE_CORRUPT, "quick_check: " + verdict.substr(0, verdict.find('\n')));
    }
}

void migrate(SqliteConnection& connection) {
    auto migrations = storeMigrations();
    const auto version = pragmaValue(connection, "PRAGMA user_version");
    const int latest = migrations.back().version;
    if (version > latest) {
        throw NewerSchemaError(SQLITE_ERROR, "it was made by a newer version of the game (schema version " +
                                                 std::to_string(version) + ", this one knows " +
                                                 std::to_string(latest) + ")");
    }
    for (const auto& migration : migrations) {
        if (migration.version <= version) {
            continue;
        }
        connection.transaction([&] {
            connection.execute(migration.sql);
            // A pragma takes no bound parameters; the number is our own constant.
            connection.execute(("PRAGMA user_version = " + std::to_string(migration.version)).c_str());
        });
    }
}

// Each store carries a random id in its header, and writes it at every opening, so that the
// write-ahead log of any session holds the store's first page with it: a log found beside another
// file then shows that it does not belong there (see checkLogBelongsToFile).
void markAsThisStore(SqliteConnection& connection) {
    auto id = pragmaValue(connection, "PRAGMA application_id");
    while (id == 0) {
        id = static_cast<std::int32_t>(std::random_device{}());
    }
    connection.execute(("PRAGMA application_id = " + std::to_string(id)).c_str());
}

std::unique_ptr<SqliteConnection> openChecked(const std::string& path,
                                              std::chrono::milliseconds busyTimeout) {
    if (path != ":memory:") {
        checkLogBelongsToFile(path);
    }
    auto connection = std::make_unique<SqliteConnection>(path);
    connection->setBusyTimeout(busyTimeout);
    if (!connection->writable()) {
        throw SqliteError(SQLITE_READONLY, "the file is read-only");
    }
    // WAL with synchronous FULL: a commit is on disk when it returns, and a crash at any moment
    // leaves the last committed transaction. The pragma is also the first read of the file, so a
    // file that is not a database fails here.
    connection->execute("PRAGMA journal_mode = WAL");
    connection->execute("PRAGMA synchronous = FULL");
    quickCheck(*connection);
    migrate(*connection);
    markAsThisStore(*connection);
    return connection;
}

void bindValue(SqliteStatement& statement, int index, const PreferenceValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                statement.bindInt(index, v);
            } else if constexpr (std::is_same_v<T, float>) {
                statement.bindDouble(index, v);
            } else {
                statement.bindText(index, v);
            }
        },
        value);
}

} // namespace

PreferenceDatabase::PreferenceDatabase(const std::string& path, std::chrono::milliseconds busyTimeout)
    : connection_(openChecked(path, busyTimeout))
    , upsert_(*connection_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)")
    , remove_(*connection_, "DELETE FROM preferences WHERE key = ?1")
    , removeAll_(*connection_, "DELETE FROM preferences")
    , setAside_(*connection_,
                "INSERT INTO set_aside (key, type, value, reason, set_aside_at) "
                "SELECT key, type, value, ?2, datetime('now') FROM preferences WHERE key = ?1") {}

PreferenceRows PreferenceDatabase::loadAll() {
    return readPreferenceRows(*connection_);
}

void PreferenceDatabase::apply(const PreferenceChanges& changes, const Rejected& rejected) {
    connection_->transaction([&] {
        for (const auto& [key, reason] : rejected) {
            if (changes.erasesAll() || changes.writes().contains(key)) {
                setAside_.bindText(1, key).bindText(2, reason).run();
            }
        }
        if (changes.erasesAll()) {
            removeAll_.run();
        }
        for (const auto& [key, value] : changes.writes()) {
            if (value) {
                upsert_.bindText(1, key).bindText(2, typeName(typeOf(*value)));
                bindValue(upsert_, 3, *value);
                upsert_.run();
            } else {
                remove_.bindText(1, key).run();
            }
        }
    });
}

} // namespace hb
