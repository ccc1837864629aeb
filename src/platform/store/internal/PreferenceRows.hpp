#pragma once

#include "platform/store/PreferenceValue.hpp"
#include "platform/store/internal/SqliteStatement.hpp"

#include <string>
#include <vector>

namespace hb {

class SqliteConnection;

// A stored row that cannot be read as the value it claims to be.
struct RejectedPreference {
    std::string key;
    std::string reason; // "holds 1099511627776, outside the 32-bit range"
};

// What could be read of a store's rows.
struct PreferenceRows {
    std::vector<PreferenceEntry> entries;
    std::vector<RejectedPreference> rejected;
};

// A value as SQLite keeps it; only the member of its type is set.
struct StoredColumn {
    SqliteColumnType type = SqliteColumnType::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

// Adds the row as an entry, or as rejected when the value does not fit the type (an int beyond 32
// bits, a float beyond float range, a text where a number belongs, an unknown type).
void addPreferenceRow(std::string key, const std::string& type, const StoredColumn& value,
                      PreferenceRows& rows);

// Every row of the preferences table, in key order, added as above. Throws SqliteError when the
// table cannot be read to the end.
PreferenceRows readPreferenceRows(SqliteConnection& connection);

// The rows of a damaged file that still read: from the first key on until a row fails, then from the
// last key back down to the same place, so that a bad page costs only the rows on it. Never throws.
PreferenceRows salvagePreferenceRows(SqliteConnection& connection);

} // namespace hb
