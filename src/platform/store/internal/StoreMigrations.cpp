#include "platform/store/internal/StoreMigrations.hpp"

namespace hb {
namespace {

// `value` may be NULL: SQLite stores a NaN float as NULL.
constexpr StoreMigration migrations[] = {
    {1, "CREATE TABLE preferences ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
        "  value"
        ") WITHOUT ROWID"},
    // Stored values the game could not use, kept here when the game writes over them.
    {2, "CREATE TABLE set_aside ("
        "  key TEXT NOT NULL,"
        "  type TEXT,"
        "  value,"
        "  reason TEXT NOT NULL,"
        "  set_aside_at TEXT NOT NULL"
        ")"},
};

} // namespace

std::span<const StoreMigration> storeMigrations() {
    return migrations;
}

} // namespace hb
