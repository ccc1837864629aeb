#pragma once

#include "platform/store/PreferenceChanges.hpp"
#include "platform/store/internal/PreferenceRows.hpp"
#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteError.hpp"
#include "platform/store/internal/SqliteStatement.hpp"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hb {

// A store's file made by a newer version of the game: it reads, but this version must not write it.
class NewerSchemaError : public SqliteError {
public:
    using SqliteError::SqliteError;
};

// The store's SQLite file, open for writing: one table of typed entries, migrated to the current
// schema on opening.
class PreferenceDatabase {
public:
    // Keys whose stored value the game rejected, with the reason.
    using Rejected = std::map<std::string, std::string, std::less<>>;

    // Opens or creates the file and checks it: its write-ahead log belongs to it, quick_check, schema
    // version. Throws NewerSchemaError for a newer schema, ForeignLogError for a log that is not the
    // file's, and SqliteError for every other failure: damaged() when the file is damaged, busy() when
    // another program holds it; a file the system lets us only read fails too. ":memory:" gives a
    // database that lives only as long as this object.
    PreferenceDatabase(const std::string& path, std::chrono::milliseconds busyTimeout);

    PreferenceRows loadAll();
    // Commits the changes in one transaction, durable once this returns. A rejected key that the
    // changes write or delete has its stored row copied to the set_aside table first.
    void apply(const PreferenceChanges& changes, const Rejected& rejected);
    void setBusyTimeout(std::chrono::milliseconds timeout) { connection_->setBusyTimeout(timeout); }

private:
    std::unique_ptr<SqliteConnection> connection_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement removeAll_;
    SqliteStatement setAside_;
};

} // namespace hb
