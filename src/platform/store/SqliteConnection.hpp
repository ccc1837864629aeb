#pragma once

#include <string>

struct sqlite3;

namespace hb {

// One open SQLite database; every failure throws SqliteError.
class SqliteConnection {
public:
    // Opens the file for reading and writing, creating it when missing.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs SQL without parameters; result rows are ignored.
    void execute(const char* sql);
    // Runs the work in one write transaction: all of it is committed, or none of it when it throws.
    template <class Work>
    void transaction(Work&& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Throws SqliteError for a failing result code, with the connection's message.
    void check(int resultCode, const char* what) const;
    sqlite3* handle() const { return db_; }

private:
    void rollback() noexcept;

    sqlite3* db_ = nullptr;
};

} // namespace hb
