#pragma once

#include <filesystem>

namespace hb {

// Renames a file that cannot be used to FILE.damaged-<UTC time>, never over an earlier one, so
// nothing is lost and a fresh file can take its place. SQLite's companion files (-wal, -shm,
// -journal) move with it: the log holds the file's latest commits and is only of use beside it.
// Returns the new name; throws std::filesystem::filesystem_error when the rename fails.
std::filesystem::path moveAsideDamaged(const std::filesystem::path& file);

} // namespace hb
