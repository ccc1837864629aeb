/*
 * Owns one prepared statement and passes failing result codes to the connection's check, which
 * throws. A query is stepped and its columns read after each step that returns true; a statement
 * kept for reuse is bound and then run, which also readies it for the next values. The connection
 * is held by reference and must outlive the statement.
 */
#include "platform/store/internal/SqliteStatement.hpp"

#include "platform/store/internal/SqliteConnection.hpp"

#include <sqlite3.h>

namespace hb {

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(connection) {
    // The length is passed along, so the view needs no terminating zero. On failure SQLite leaves
    // the handle null, so a throw here leaks nothing.
    connection_.check(sqlite3_prepare_v2(connection_.handle(), sql.data(), static_cast<int>(sql.size()),
                                         &statement_, nullptr),
                      std::string(sql).c_str());
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bindInt(int index, std::int64_t value) {
    connection_.check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindDouble(int index, double value) {
    connection_.check(sqlite3_bind_double(statement_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go away before the
    // statement runs.
    connection_.check(
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "bind");
    return *this;
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(statement_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Ends the failed run before throwing, so that the statement is not left halfway. The
        // bound values stay, as run() does not reach its own reset() then.
        sqlite3_reset(statement_);
        connection_.check(rc, sqlite3_sql(statement_));
    }
    return rc == SQLITE_ROW;
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteColumnType SqliteStatement::columnType(int index) const {
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER:
        return SqliteColumnType::Integer;
    case SQLITE_FLOAT:
        return SqliteColumnType::Real;
    case SQLITE_TEXT:
        return SqliteColumnType::Text;
    case SQLITE_BLOB:
        return SqliteColumnType::Blob;
    default:
        return SqliteColumnType::Null;
    }
}

std::int64_t SqliteStatement::columnInt(int index) const {
    return sqlite3_column_int64(statement_, index);
}

double SqliteStatement::columnDouble(int index) const {
    return sqlite3_column_double(statement_, index);
}

// A NULL column gives an empty string. The length is counted in bytes, so a zero inside the text
// does not cut it short.
std::string SqliteStatement::columnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    // Ask for the length after the text: the conversion to text may change it.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)))
                : std::string();
}

} // namespace hb
