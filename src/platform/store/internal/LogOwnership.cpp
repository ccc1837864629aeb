#include "platform/store/internal/LogOwnership.hpp"

#include "platform/store/internal/SqliteConnection.hpp"
#include "platform/store/internal/SqliteStatement.hpp"
#include "platform/store/internal/StoreCopy.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sqlite3.h>

namespace hb {
namespace {

namespace fs = std::filesystem;

constexpr char databaseMagic[] = "SQLite format 3"; // and its terminating zero: 16 bytes
constexpr std::size_t databaseHeaderSize = 100;
constexpr std::size_t logHeaderSize = 32;
constexpr std::uint32_t logMagicLittleEndian = 0x377f0682;
constexpr std::uint32_t logMagicBigEndian = 0x377f0683;

std::uint32_t bigEndian(const unsigned char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

template <std::size_t N>
std::optional<std::array<unsigned char, N>> readHeader(const fs::path& file) {
    std::array<unsigned char, N> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), N)) {
        return std::nullopt;
    }
    return header;
}

// A database header keeps 65536 as 1.
std::uint32_t pageSizeOf(const std::array<unsigned char, databaseHeaderSize>& header) {
    const std::uint32_t size = bigEndian(&header[16], 2);
    return size == 1 ? 65536 : size;
}

// The application id SQLite sees for the file together with its log.
std::uint32_t applicationIdWithLog(const fs::path& file) {
    StoreCopy copy(file, true);
    SqliteConnection connection(copy.file().string());
    SqliteStatement query(connection, "PRAGMA application_id");
    query.step();
    return static_cast<std::uint32_t>(query.columnInt(0));
}

} // namespace

ForeignLogError::ForeignLogError(const std::string& message)
    : SqliteError(SQLITE_CORRUPT, message) {}

void checkLogBelongsToFile(const fs::path& file) {
    fs::path logFile = file;
    logFile += "-wal";
    const auto log = readHeader<logHeaderSize>(logFile);
    if (!log) {
        return; // no log, or too short to hold a frame: SQLite ignores it
    }
    const std::uint32_t magic = bigEndian(&(*log)[0], 4);
    if (magic != logMagicLittleEndian && magic != logMagicBigEndian) {
        return; // not a log SQLite would replay
    }
    const auto header = readHeader<databaseHeaderSize>(file);
    if (!header || std::memcmp(header->data(), databaseMagic, sizeof databaseMagic) != 0) {
        throw ForeignLogError("the file's header is not a database's, yet a write-ahead log lies beside it");
    }
    const std::uint32_t logPageSize = bigEndian(&(*log)[8], 4);
    if (logPageSize != pageSizeOf(*header)) {
        throw ForeignLogError("the write-ahead log's page size " + std::to_string(logPageSize) +
                              " is not the file's " + std::to_string(pageSizeOf(*header)));
    }
    const std::uint32_t fileId = bigEndian(&(*header)[68], 4);
    if (fileId == 0) {
        return; // a store from before stores had ids
    }
    std::uint32_t idWithLog = fileId;
    try {
        idWithLog = applicationIdWithLog(file);
    } catch (const std::exception&) {
        // No copy to look at, or one that does not read: SQLite's own checks of the file come next.
    }
    if (idWithLog != fileId) {
        throw ForeignLogError("the write-ahead log belongs to another store");
    }
}

} // namespace hb
