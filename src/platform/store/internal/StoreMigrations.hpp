#pragma once

#include <span>

namespace hb {

// One step of the store's schema. A file whose user_version is below `version` gets `sql`,
// then user_version = version, in one transaction.
struct StoreMigration {
    int version;
    const char* sql;
};

// Ordered by version, starting at 1. Append new steps; never edit a released one.
std::span<const StoreMigration> storeMigrations();

} // namespace hb
