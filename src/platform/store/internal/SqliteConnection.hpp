#pragma once

#include <chrono>
#include <string>

struct sqlite3;

namespace hb {

// One open SQLite database; every failure throws SqliteError.
class SqliteConnection {
public:
    // Opens the file for reading and writing, creating it when missing. A file the system lets us only
    // read opens too; writable() tells.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // How long a statement waits for another connection (another copy of the game) to let go of its
    // lock before it fails as busy.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    bool writable() const;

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
