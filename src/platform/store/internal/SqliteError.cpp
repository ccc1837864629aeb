/*
 * Sorts failures into busy and damaged by the low byte of the code, so extended codes count too:
 * 517 & 0xff is 5, SQLITE_BUSY.
 */
#include "platform/store/internal/SqliteError.hpp"

#include <sqlite3.h>

namespace hb {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message)
    , code_(code) {}

bool SqliteError::busy() const {
    int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool SqliteError::damaged() const {
    int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace hb
