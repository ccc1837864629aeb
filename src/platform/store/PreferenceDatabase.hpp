#pragma once

#include "platform/store/PreferenceChanges.hpp"
#include "platform/store/PreferenceValue.hpp"
#include "platform/store/SqliteConnection.hpp"
#include "platform/store/SqliteStatement.hpp"

#include <memory>
#include <string>
#include <vector>

namespace hb {

// The store's SQLite file: one table of typed entries, migrated to the current schema on opening.
// Every failure throws SqliteError.
class PreferenceDatabase {
public:
    // Opens or creates the file and checks it (quick_check, schema version). ":memory:" gives a
    // database that lives only as long as this object.
    explicit PreferenceDatabase(const std::string& path);

    std::vector<PreferenceEntry> loadAll();
    // Commits the changes in one transaction, durable once this returns.
    void apply(const PreferenceChanges& changes);

private:
    std::unique_ptr<SqliteConnection> connection_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
    SqliteStatement removeAll_;
};

} // namespace hb
