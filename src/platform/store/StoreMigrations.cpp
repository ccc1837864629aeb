#include "platform/store/StoreMigrations.hpp"

namespace hb {
namespace {

// `value` may be NULL: SQLite stores a NaN float as NULL.
constexpr StoreMigration migrations[] = {
    {1, "CREATE TABLE preferences ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
        "  value"
        ") WITHOUT ROWID"},
};

} // namespace

std::span<const StoreMigration> storeMigrations() {
    return migrations;
}

} // namespace hb
