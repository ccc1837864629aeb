/*
 * Keeps pictures as raw RGBA files in one process-wide folder, so a later request can read pixels
 * back instead of generating or decoding them. Both get and load build a file name with fileOf,
 * try read, and on a miss produce the picture and pass it to write. A changed version or source
 * file leads to a different name, so a stale entry is missed rather than checked. With no folder
 * set, both go straight to the maker or decoder.
 */
#include "platform/render/ImageCache.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/CacheFile.hpp"
#include "platform/render/Fingerprint.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace hb {
namespace {

// A file holds the magic, width and height (32-bit, little-endian as the machine) and RGBA rows.
constexpr std::array<char, 8> kMagic{'H', 'B', 'I', 'M', 'A', 'G', 'E', '1'};
// Checked before read allocates anything, so a damaged header can ask for at most 8192 * 8192 * 4
// = 268435456 bytes.
constexpr int kMaxSide = 8192;
// Decoded pictures of at least this many pixels are kept.
constexpr long kKeptPixels = 512L * 512L;
// Part of every decoded file's name, so raising it makes load miss all pictures kept under the
// earlier number.
constexpr int kDecodedVersion = 1;

std::filesystem::path& currentFolder() {
    static std::filesystem::path folder;
    return folder;
}

// The version is part of the name: "clouds" at version 3 becomes "clouds-v3.rgba", and version 4
// never looks at that file.
std::filesystem::path fileOf(std::string_view name, int version) {
    return currentFolder() / (std::string(name) + "-v" + std::to_string(version) + ".rgba");
}

std::optional<Image> read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt; // not made yet
    }
    std::array<char, 8> magic{};
    std::int32_t width = 0;
    std::int32_t height = 0;
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(&width), sizeof width);
    in.read(reinterpret_cast<char*>(&height), sizeof height);
    if (!in || magic != kMagic || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::warning("Cached picture " + file.string() + " is damaged; making it again");
        return std::nullopt;
    }
    Image image(width, height);
    const auto bytes =
        static_cast<std::streamsize>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    in.read(reinterpret_cast<char*>(image.data()), bytes);
    // The file must end exactly where the pixels do: a short count means it was cut off, and a
    // byte left over means the header disagrees with the data. A 512 x 512 picture takes 16 +
    // 1048576 bytes.
    if (in.gcount() != bytes || in.peek() != std::ifstream::traits_type::eof()) {
        Log::warning("Cached picture " + file.string() + " is damaged; making it again");
        return std::nullopt;
    }
    return image;
}

void write(const std::filesystem::path& file, const Image& image) {
    writeCacheFile(file, "picture", [&image](std::ostream& out) {
        // Copied into 32-bit variables so that the bytes written match the types and order that
        // read expects.
        const std::int32_t width = image.width();
        const std::int32_t height = image.height();
        out.write(kMagic.data(), kMagic.size());
        out.write(reinterpret_cast<const char*>(&width), sizeof width);
        out.write(reinterpret_cast<const char*>(&height), sizeof height);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(static_cast<std::size_t>(width) *
                                               static_cast<std::size_t>(height) * 4));
    });
}

} // namespace

void ImageCache::setFolder(std::filesystem::path folder) {
    currentFolder() = std::move(folder);
}

const std::filesystem::path& ImageCache::folder() {
    return currentFolder();
}

Image ImageCache::get(std::string_view name, int version, const std::function<Image()>& make) {
    if (currentFolder().empty()) {
        return make();
    }
    const std::filesystem::path file = fileOf(name, version);
    if (std::optional<Image> cached = read(file)) {
        // The move matters: returning *cached directly would copy all the pixels, as it is not
        // itself a local variable.
        return std::move(*cached);
    }
    Image made = make();
    // An empty picture has sides of 0, which read would reject as damaged on each later start.
    if (!made.empty()) {
        write(file, made);
    }
    return made;
}

std::optional<Image> ImageCache::load(const std::filesystem::path& file) {
    std::error_code sizeError;
    std::error_code timeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    const auto time = std::filesystem::last_write_time(file, timeError);
    if (currentFolder().empty() || sizeError || timeError) {
        return Image::load(file.string()); // which says what is wrong with the file
    }
    std::error_code error;
    const std::string where = std::filesystem::absolute(file, error).string();
    const auto ticks = time.time_since_epoch().count();
    // Each call takes the previous key, so path, size and time all feed the final one. The
    // absolute path keeps files of the same name in different folders apart.
    std::uint64_t key = fingerprint(where.data(), where.size());
    key = fingerprint(&size, sizeof size, key);
    key = fingerprint(&ticks, sizeof ticks, key);
    const std::filesystem::path kept =
        fileOf("decoded-" + file.stem().string() + "-" + fingerprintText(key), kDecodedVersion);
    if (std::optional<Image> cached = read(kept)) {
        return cached;
    }
    std::optional<Image> decoded = Image::load(file.string());
    // 512 x 512 is just kept; 512 x 511 = 261632 pixels is not, and is decoded on each load.
    if (decoded && static_cast<long>(decoded->width()) * decoded->height() >= kKeptPixels) {
        write(kept, *decoded);
    }
    return decoded;
}

} // namespace hb
