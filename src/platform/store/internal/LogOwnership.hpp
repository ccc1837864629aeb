#pragma once

#include "platform/store/internal/SqliteError.hpp"

#include <filesystem>

namespace hb {

// A write-ahead log beside a store's file that cannot be that file's log. SQLite would replay it into
// the file regardless, so the pair counts as damaged, and the file is read without it.
class ForeignLogError : public SqliteError {
public:
    explicit ForeignLogError(const std::string& message);
};

// Throws ForeignLogError when the file has a write-ahead log beside it and the file's header is not a
// database's, its page size is not the log's, or the log carries the first page of another store
// (the stores tell themselves apart by their application id). Anything else passes.
void checkLogBelongsToFile(const std::filesystem::path& file);

} // namespace hb
