/*
 * Decodes rows of the preferences table into typed entries, or into rejected keys with a reason.
 * Both readers send one SELECT through readInto, which hands each row to addPreferenceRow, where
 * valueOf decides which list the row joins. A row that does not fit its type never ends a reading;
 * an SqliteError does. readPreferenceRows lets that error through, while salvagePreferenceRows
 * keeps the rows gathered so far and reads again from the other end.
 */
#include "platform/store/internal/PreferenceRows.hpp"

#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteError.hpp"
#include "platform/store/internal/SqliteStatement.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace hb {
namespace {

// Both queries must order by key: salvagePreferenceRows compares keys to find where its two
// readings meet.
constexpr const char* selectAscending = "SELECT key, type, value FROM preferences ORDER BY key";
constexpr const char* selectDescending = "SELECT key, type, value FROM preferences ORDER BY key DESC";

const char* holding(SqliteColumnType column) {
    switch (column) {
    case SqliteColumnType::Integer:
        return "holds a whole number";
    case SqliteColumnType::Real:
        return "holds a number with a point";
    case SqliteColumnType::Text:
        return "holds a text";
    case SqliteColumnType::Blob:
        return "holds raw bytes";
    case SqliteColumnType::Null:
        break;
    }
    return "holds nothing";
}

// The shortest digits that read back as the same double, so 1e300 gives "1e+300". They take at
// most 24 characters, and to_chars writes no terminating zero, hence the pair of pointers.
std::string numberText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The stored value as a value of the type; none, with the reason, when it cannot be one.
std::optional<PreferenceValue> valueOf(const std::string& type, const StoredColumn& stored,
                                       std::string& reason) {
    const std::optional<PreferenceType> kind = typeNamed(type);
    if (!kind) {
        reason = "has the unknown type \"" + type + "\"";
        return std::nullopt;
    }
    // Set ahead for the mismatch returns below; the range checks replace it, and after a success
    // the caller ignores it.
    reason = std::string(holding(stored.type)) + ", but its type is " + type;
    switch (*kind) {
    case PreferenceType::Int:
        if (stored.type != SqliteColumnType::Integer) {
            return std::nullopt;
        }
        // Checked on the 64-bit value, before the cast: 4294967297 would otherwise turn into 1
        // unnoticed.
        if (stored.integer < std::numeric_limits<std::int32_t>::min() ||
            stored.integer > std::numeric_limits<std::int32_t>::max()) {
            reason = "holds " + std::to_string(stored.integer) + ", outside the 32-bit range";
            return std::nullopt;
        }
        return static_cast<std::int32_t>(stored.integer);
    case PreferenceType::Float: {
        if (stored.type == SqliteColumnType::Null) {
            return std::numeric_limits<float>::quiet_NaN(); // how SQLite keeps a NaN
        }
        // A whole number is accepted too, so a stored 3 reads as 3.0f.
        if (stored.type != SqliteColumnType::Real && stored.type != SqliteColumnType::Integer) {
            return std::nullopt;
        }
        const double value =
            stored.type == SqliteColumnType::Real ? stored.real : static_cast<double>(stored.integer);
        // An infinity passes, as a float can hold it. A finite 1e39 cannot be held, and casting it
        // would be undefined behaviour.
        if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
            reason = "holds " + numberText(value) + ", outside the float range";
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    case PreferenceType::String:
        if (stored.type != SqliteColumnType::Text) {
            return std::nullopt;
        }
        return stored.text;
    }
    return std::nullopt;
}

// The type is asked for before the value, because SQLite's column readers may convert what they
// read. A blob's bytes are not fetched, since valueOf accepts a blob for no type.
StoredColumn columnOf(const SqliteStatement& row, int index) {
    StoredColumn column{row.columnType(index)};
    switch (column.type) {
    case SqliteColumnType::Integer:
        column.integer = row.columnInt(index);
        break;
    case SqliteColumnType::Real:
        column.real = row.columnDouble(index);
        break;
    case SqliteColumnType::Text:
        column.text = row.columnText(index);
        break;
    case SqliteColumnType::Blob:
    case SqliteColumnType::Null:
        break;
    }
    return column;
}

// Reads rows in the statement's order until `stop` says so.
template <class Stop>
void readInto(SqliteConnection& connection, const char* sql, PreferenceRows& rows, Stop stop) {
    // When a step throws, the rows already added stay in the caller's lists; the salvage builds on
    // that.
    SqliteStatement select(connection, sql);
    while (select.step()) {
        std::string key = select.columnText(0);
        // Asked before the row is decoded, so the row that stops the reading is not added.
        if (stop(key)) {
            return;
        }
        addPreferenceRow(std::move(key), select.columnText(1), columnOf(select, 2), rows);
    }
}

} // namespace

void addPreferenceRow(std::string key, const std::string& type, const StoredColumn& value,
                      PreferenceRows& rows) {
    std::string reason;
    if (std::optional<PreferenceValue> decoded = valueOf(type, value, reason)) {
        rows.entries.push_back({std::move(key), std::move(*decoded)});
    } else {
        rows.rejected.push_back({std::move(key), std::move(reason)});
    }
}

PreferenceRows readPreferenceRows(SqliteConnection& connection) {
    PreferenceRows rows;
    readInto(connection, selectAscending, rows, [](const std::string&) { return false; });
    return rows;
}

PreferenceRows salvagePreferenceRows(SqliteConnection& connection) {
    PreferenceRows rows;
    try {
        readInto(connection, selectAscending, rows, [](const std::string&) { return false; });
        return rows;
    } catch (const SqliteError&) {
        // Read the rest from the other end.
    }
    // Keys are unique and come in order, so the last key read from below bounds the reading from above.
    std::optional<std::string> lastFromBelow;
    // The last row read may have gone to either list, so the greater of the two last keys is the
    // bound: with entries ending at "music" and rejected at "volume", it is "volume".
    if (!rows.entries.empty()) {
        lastFromBelow = rows.entries.back().key;
    }
    if (!rows.rejected.empty() && (!lastFromBelow || rows.rejected.back().key > *lastFromBelow)) {
        lastFromBelow = rows.rejected.back().key;
    }
    try {
        // With keys a to f and c and d unreadable, the first pass gives a, b and this one f, e, so
        // the result is no longer in key order. When the first pass read nothing, there is no
        // bound and this one runs until it fails or ends.
        readInto(connection, selectDescending, rows,
                 [&](const std::string& key) { return lastFromBelow && key <= *lastFromBelow; });
    } catch (const SqliteError&) {
        // What was read stays.
    }
    return rows;
}

} // namespace hb
