/*
 * Salvages preference rows from the raw bytes of an SQLite file, without going through SQLite, so
 * damage higher up in a tree does not hide the leaves below it. The file is loaded whole, and each
 * page that is marked as an index leaf and is not on the free list is scanned cell by cell. A
 * cell's payload is joined from its overflow pages, decoded as a three-column record and turned
 * into a row. Sizes and offsets from the file are checked before use, and a cell that does not
 * decode is skipped without ending the scan.
 */
#include "platform/store/internal/LeafPages.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace hb {
namespace {

// The file format's numbers (sqlite.org/fileformat.html).
constexpr std::string_view databaseMagic{"SQLite format 3\0", 16};
constexpr std::size_t databaseHeaderSize = 100;
constexpr unsigned char leafIndexPage = 0x0A; // a WITHOUT ROWID table keeps its rows in an index tree
constexpr std::size_t leafHeaderSize = 8;

using Bytes = std::string_view;

// The caller makes sure that at + count lies inside the bytes, as nothing is checked here; count
// is at most 8. The bytes 0x10 0x00 give 4096.
std::uint64_t bigEndian(Bytes bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Reads SQLite's variable-length integer at `at`, moving past it; none when it runs off the end.
std::optional<std::uint64_t> varint(Bytes bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        // The first eight bytes carry 7 bits each and the ninth all 8, which makes 64. A shorter
        // number ends at the first byte with a clear top bit: 0x81 0x00 is 1 << 7 | 0 = 128.
        if (i == 8) {
            return value << 8 | byte;
        }
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// The file's bytes cut into pages. Whenever the header is unusable pageSize_ stays 0, so
// pageCount() is 0, page() returns empty views and the scan finds nothing. The views point into
// bytes_ and are valid only as long as this object.
class DatabaseFile {
public:
    explicit DatabaseFile(const std::filesystem::path& file) {
        if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
            return;
        }
        try {
            std::ifstream in(file, std::ios::binary);
            bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            bytes_.clear(); // a file that fails to read holds nothing to salvage
        }
        if (bytes_.size() < databaseHeaderSize ||
            Bytes(bytes_).substr(0, databaseMagic.size()) != databaseMagic) {
            return;
        }
        const std::uint64_t size = bigEndian(bytes_, 16, 2);
        // Two bytes cannot hold 65536, so the format writes it as 1.
        pageSize_ = size == 1 ? 65536 : size;
        const std::uint64_t reserved = bigEndian(bytes_, 20, 1);
        // The test for 512 comes first so that the unsigned pageSize_ - 480 cannot wrap. What
        // passes leaves more than 480 usable bytes, which the subtractions in payloadOf and the
        // read of page 1's header at offset 100 rely on.
        if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1)) != 0 || reserved >= pageSize_ - 480) {
            pageSize_ = 0;
            return;
        }
        usable_ = pageSize_ - reserved;
    }

    // Rounds down, so a last page that was cut short is not read.
    std::size_t pageCount() const { return pageSize_ == 0 ? 0 : bytes_.size() / pageSize_; }
    // Pages count from 1; an empty view for one that is not in the file.
    Bytes page(std::uint64_t number) const {
        if (number == 0 || number > pageCount()) {
            return {};
        }
        return Bytes(bytes_).substr((number - 1) * pageSize_, usable_);
    }
    std::size_t usable() const { return usable_; }

    // The free list's pages: their old contents are deleted rows.
    std::set<std::uint64_t> freePages() const {
        std::set<std::uint64_t> pages;
        if (pageCount() == 0) {
            return pages;
        }
        std::uint64_t trunk = bigEndian(bytes_, 32, 4);
        // A trunk page holds the next trunk's number, a count and that many leaf numbers. The walk
        // ends at page 0, at a number outside the file or at a page already in the set, so a
        // damaged list that loops back still ends.
        while (!page(trunk).empty() && pages.insert(trunk).second) {
            const Bytes list = page(trunk);
            // A damaged count is cut to what fits on the page: 1022 numbers for 4096 usable bytes.
            const std::uint64_t leaves =
                std::min<std::uint64_t>(bigEndian(list, 4, 4), (list.size() - 8) / 4);
            for (std::uint64_t i = 0; i < leaves; ++i) {
                pages.insert(bigEndian(list, 8 + 4 * i, 4));
            }
            trunk = bigEndian(list, 0, 4);
        }
        return pages;
    }

private:
    std::string bytes_;
    std::uint64_t pageSize_ = 0;
    std::size_t usable_ = 0;
};

// The cell's whole payload, following its overflow pages; none when a page of it is missing.
std::optional<std::string> payloadOf(const DatabaseFile& file, Bytes page, std::size_t at) {
    const std::optional<std::uint64_t> size = varint(page, at);
    if (!size) {
        return std::nullopt;
    }
    const std::size_t usable = file.usable();
    // A payload above maxLocal keeps only its start in the cell, sized so that the rest fills
    // whole overflow pages if that start fits. With 4096 usable bytes the limits are 1002 and 489:
    // a payload of 5000 keeps 489 + 4511 % 4092 = 908 bytes and spills 4092, exactly one page. For
    // 2000 the sum is 2000, over the limit, so 489 stay.
    const std::size_t maxLocal = (usable - 12) * 64 / 255 - 23;
    const std::size_t minLocal = (usable - 12) * 32 / 255 - 23;
    std::size_t local = *size;
    if (*size > maxLocal) {
        const std::size_t spill = minLocal + (*size - minLocal) % (usable - 4);
        local = spill <= maxLocal ? spill : minLocal;
    }
    if (at + local > page.size()) {
        return std::nullopt;
    }
    std::string payload(page.substr(at, local));
    if (local == *size) {
        return payload;
    }
    if (at + local + 4 > page.size()) {
        return std::nullopt;
    }
    std::uint64_t next = bigEndian(page, at + local, 4);
    // An overflow page starts with the next page's number, then data. The hop limit ends a chain
    // that loops; a payload still short after it is dropped.
    for (std::size_t hops = 0; payload.size() < *size && hops < file.pageCount(); ++hops) {
        const Bytes overflow = file.page(next);
        if (overflow.size() < 4) {
            return std::nullopt;
        }
        payload += overflow.substr(4, std::min<std::size_t>(overflow.size() - 4, *size - payload.size()));
        next = bigEndian(overflow, 0, 4);
    }
    return payload.size() == *size ? std::optional(payload) : std::nullopt;
}

// Decodes one column at `at` and moves past it. The serial type gives both type and size: 23 is
// text of (23 - 12) / 2 = 5 bytes, while 8 and 9 are the integers 0 and 1 and take no bytes. A
// blob keeps only its type, not its bytes.
std::optional<StoredColumn> columnOf(std::uint64_t serialType, Bytes payload, std::size_t& at) {
    static constexpr std::size_t intSizes[] = {0, 1, 2, 3, 4, 6, 8};
    StoredColumn column;
    std::size_t size = 0;
    if (serialType == 0) {
        column.type = SqliteColumnType::Null;
    } else if (serialType <= 6) {
        column.type = SqliteColumnType::Integer;
        size = intSizes[serialType];
    } else if (serialType == 7) {
        column.type = SqliteColumnType::Real;
        size = 8;
    } else if (serialType == 8 || serialType == 9) {
        column.type = SqliteColumnType::Integer;
        column.integer = static_cast<std::int64_t>(serialType - 8);
    } else if (serialType >= 12) {
        column.type = serialType % 2 == 0 ? SqliteColumnType::Blob : SqliteColumnType::Text;
        size = (serialType - 12) / 2;
    } else {
        return std::nullopt; // reserved
    }
    if (at + size > payload.size()) {
        return std::nullopt;
    }
    if (column.type == SqliteColumnType::Integer && size > 0) {
        const std::uint64_t raw = bigEndian(payload, at, size);
        const unsigned shift = static_cast<unsigned>(64 - 8 * size);
        // Moves the value's sign bit to the top and shifts back arithmetically: the single byte
        // 0xFF becomes -1, not 255.
        column.integer = static_cast<std::int64_t>(raw << shift) >> shift; // sign-extended
    } else if (column.type == SqliteColumnType::Real) {
        const std::uint64_t raw = bigEndian(payload, at, 8);
        std::memcpy(&column.real, &raw, sizeof raw);
    } else if (column.type == SqliteColumnType::Text) {
        column.text = std::string(payload.substr(at, size));
    }
    at += size;
    return column;
}

// A record of the preferences table: key, type and value.
std::optional<std::array<StoredColumn, 3>> recordOf(Bytes payload) {
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = varint(payload, at);
    if (!headerSize || *headerSize > payload.size()) {
        return std::nullopt;
    }
    std::array<std::uint64_t, 3> types{};
    for (auto& type : types) {
        const std::optional<std::uint64_t> serial = varint(payload, at);
        if (!serial || at > *headerSize) {
            return std::nullopt;
        }
        type = *serial;
    }
    // The header size counts its own bytes, so after exactly three types `at` stands at the first
    // column. Key "volume", type "int" and value 80 have the header 4, 25, 19, 1 and a body of 6 +
    // 3 + 1 bytes, 14 in all.
    if (at != *headerSize) {
        return std::nullopt; // not three columns
    }
    std::array<StoredColumn, 3> record;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<StoredColumn> column = columnOf(types[i], payload, at);
        if (!column) {
            return std::nullopt;
        }
        record[i] = *column;
    }
    // Bytes left over, or a key or type that is not text, mean that this is not a preferences row
    // but some other index record or damage.
    if (at != payload.size() || record[0].type != SqliteColumnType::Text ||
        record[1].type != SqliteColumnType::Text) {
        return std::nullopt;
    }
    return record;
}

// Expects each side to hold one row, either as an entry or as a rejected one; with both lists
// empty, rejected[0] would be out of range.
bool sameRow(const PreferenceRows& a, const PreferenceRows& b) {
    if (a.entries.size() != b.entries.size() || a.rejected.size() != b.rejected.size()) {
        return false;
    }
    return a.entries.empty() ? a.rejected[0].reason == b.rejected[0].reason
                             : a.entries[0].value == b.entries[0].value;
}

} // namespace

PreferenceRows readLeafPages(const std::filesystem::path& file) {
    const DatabaseFile database(file);
    const std::set<std::uint64_t> free = database.freePages();
    // Each key's rows as found; a key found twice with different rows is not to be trusted.
    std::map<std::string, PreferenceRows> found;
    std::set<std::string> conflicting;
    for (std::uint64_t number = 1; number <= database.pageCount(); ++number) {
        const Bytes page = database.page(number);
        // Page 1 begins with the database header, so its own page header comes after it. Cell
        // offsets still count from the start of the page, there too.
        const std::size_t header = number == 1 ? databaseHeaderSize : 0;
        // Without the free list check, deleted rows would come back or clash with the current
        // ones.
        if (free.contains(number) || static_cast<unsigned char>(page[header]) != leafIndexPage) {
            continue;
        }
        const std::uint64_t cells = bigEndian(page, header + 3, 2);
        if (header + leafHeaderSize + 2 * cells > page.size()) {
            continue;
        }
        for (std::uint64_t i = 0; i < cells; ++i) {
            const std::size_t cell = bigEndian(page, header + leafHeaderSize + 2 * i, 2);
            const std::optional<std::string> payload = payloadOf(database, page, cell);
            const auto record = payload ? recordOf(*payload) : std::nullopt;
            if (!record) {
                continue;
            }
            PreferenceRows row;
            addPreferenceRow((*record)[0].text, (*record)[1].text, (*record)[2], row);
            // try_emplace leaves `row` unmoved when the key is already there, so it can still be
            // compared below. An identical copy is harmless: the first is kept.
            auto [it, added] = found.try_emplace((*record)[0].text, std::move(row));
            if (!added && !sameRow(it->second, row)) {
                conflicting.insert(it->first);
            }
        }
    }
    PreferenceRows rows;
    for (auto& [key, row] : found) {
        // Neither version of a conflicting key is returned, since nothing here tells which is
        // current.
        if (conflicting.contains(key)) {
            continue;
        }
        rows.entries.insert(rows.entries.end(), row.entries.begin(), row.entries.end());
        rows.rejected.insert(rows.rejected.end(), row.rejected.begin(), row.rejected.end());
    }
    return rows;
}

} // namespace hb
