#include "platform/store/internal/SqliteConnection.hpp"

#include "platform/core/RecyclingHeap.hpp"
#include "platform/store/internal/SqliteError.hpp"

#include <sqlite3.h>

namespace hb {
namespace {

constexpr std::chrono::milliseconds defaultBusyTimeout{1000};

// The database's memory from the recycling heap: a commit in the middle of play (a changed setting)
// then allocates nothing once the game's first commits have grown the pools. It must be set before
// the library's first use; later it would be refused and the library keeps to malloc.
// Never destroyed: the library may free blocks until the process ends.
RecyclingHeap& heap() {
    static RecyclingHeap* const kept = new RecyclingHeap;
    return *kept;
}

void useRecyclingHeap() {
    if constexpr (RecyclingHeap::enabled()) {
        static const bool configured = [] {
            static const sqlite3_mem_methods methods{
                [](int size) { return heap().allocate(static_cast<std::size_t>(size)); },
                [](void* block) { heap().release(block); },
                [](void* block, int size) {
                    return heap().reallocate(block, static_cast<std::size_t>(size));
                },
                [](void* block) { return static_cast<int>(RecyclingHeap::usableSize(block)); },
                [](int size) {
                    return static_cast<int>(RecyclingHeap::roundUp(static_cast<std::size_t>(size)));
                },
                [](void*) { return SQLITE_OK; },
                [](void*) {},
                nullptr,
            };
            return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
        }();
        (void)configured;
    }
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    useRecyclingHeap();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The handle exists even when opening fails, and carries the message.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, "cannot open: " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    setBusyTimeout(defaultBusyTimeout);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close(db_);
}

void SqliteConnection::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

bool SqliteConnection::writable() const {
    return sqlite3_db_readonly(db_, "main") == 0;
}

void SqliteConnection::execute(const char* sql) {
    check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql);
}

void SqliteConnection::rollback() noexcept {
    // A failed statement may already have ended the transaction itself.
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteConnection::check(int resultCode, const char* what) const {
    if (resultCode != SQLITE_OK && resultCode != SQLITE_ROW && resultCode != SQLITE_DONE) {
        throw SqliteError(resultCode, std::string(what) + ": " + sqlite3_errmsg(db_));
    }
}

} // namespace hb
