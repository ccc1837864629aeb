#pragma once

#include "platform/store/internal/PreferenceRows.hpp"

#include <filesystem>

namespace hb {

// The preference rows found on the leaf pages of a store's file, read straight from its bytes. For a
// file whose tree is broken above its leaves (a cut file loses the inner pages that lead to the leaves
// it still holds), where SQLite itself reads nothing. Pages on the free list are left out; a row
// whose other copy disagrees with it is left out too. Never throws.
PreferenceRows readLeafPages(const std::filesystem::path& file);

} // namespace hb
