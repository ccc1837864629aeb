#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace hb {

class SqliteConnection;

// What a column of the current row holds; SQLite keeps a NaN as Null.
enum class SqliteColumnType { Integer, Real, Text, Blob, Null };

// A prepared statement. Values only ever reach SQL through the bind functions.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in SQL's ?1, ?2, ...
    SqliteStatement& bindInt(int index, std::int64_t value);
    SqliteStatement& bindDouble(int index, double value);
    SqliteStatement& bindText(int index, std::string_view text);

    // Advances to the next result row; false once there is none.
    bool step();
    // Steps to the end and resets, for statements without result rows.
    void run();
    // Makes the statement ready to run again and drops the bound values.
    void reset();

    // Columns of the current row, numbered from 0.
    SqliteColumnType columnType(int index) const;
    std::int64_t columnInt(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace hb
