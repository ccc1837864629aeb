/*
 * Holds a picture as RGBA, one byte per channel, row after row without padding. Files and memory
 * blocks are decoded by stb_image and meet in fromDecoded, which copies the pixels into an Image.
 * Failed loads and writes are logged and reported by an empty optional or false.
 */
#include "platform/render/Image.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <climits>
#include <stb_image.h>
#include <stb_image_write.h>

namespace hb {
namespace {

constexpr int kChannels = 4;

// Takes over the decoded buffer and frees it after copying. Null means that decoding failed, and
// stb_image then has the reason.
std::optional<Image> fromDecoded(stbi_uc* decoded, int width, int height, std::string_view name) {
    if (decoded == nullptr) {
        Log::error("Cannot load image '" + std::string(name) + "': " + stbi_failure_reason());
        return std::nullopt;
    }
    Image image(width, height);
    std::copy_n(decoded, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels,
                image.data());
    stbi_image_free(decoded);
    return image;
}

} // namespace

// Negative sizes become 0, which gives an image without pixels.
Image::Image(int width, int height, glm::u8vec4 fill)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * kChannels);
    for (std::size_t i = 0; i < pixels_.size(); i += kChannels) {
        std::copy_n(&fill[0], kChannels, &pixels_[i]);
    }
}

std::optional<Image> Image::load(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // channels receives the file's own count, but the last argument makes stb_image deliver four,
    // which the copy in fromDecoded relies on.
    stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
    return fromDecoded(decoded, width, height, path);
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::error("Cannot load image '" + std::string(name) + "': too large");
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                             &channels, kChannels);
    return fromDecoded(decoded, width, height, name);
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        Log::error("Cannot write PNG '" + path + "': the image is empty");
        return false;
    }
    // The last argument is the length of a row in bytes; a result of 0 means failure.
    if (stbi_write_png(path.c_str(), width_, height_, kChannels, pixels_.data(), width_ * kChannels) == 0) {
        Log::error("Cannot write PNG '" + path + "'");
        return false;
    }
    return true;
}

// x and y have to lie inside the image, as nothing checks them here or in setPixel.
glm::u8vec4 Image::pixel(int x, int y) const {
    const std::uint8_t* p = &pixels_[offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, glm::u8vec4 colour) { std::copy_n(&colour[0], kChannels, &pixels_[offset(x, y)]); }

void Image::flipRows() {
    // The wide type keeps the row offsets below from overflowing an int.
    const auto rowBytes = static_cast<std::ptrdiff_t>(width_) * kChannels;
    // Swaps from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels_.begin() + top * rowBytes, pixels_.begin() + (top + 1) * rowBytes,
                         pixels_.begin() + bottom * rowBytes);
    }
}

// At width 100, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
std::size_t Image::offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * kChannels;
}

} // namespace hb
