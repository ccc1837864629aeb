#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// An RGBA image with 8 bits per channel, rows stored from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 255});

    // PNG or JPEG (any format the decoder knows). Failures are logged with the path and the reason.
    static std::optional<Image> load(const std::string& path);
    // `name` says where the bytes came from, for the error message.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string_view name);

    // Logs an error naming the path and returns false when the file cannot be written.
    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    glm::u8vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, glm::u8vec4 colour);
    void flipRows();

    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

private:
    std::size_t offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace hb
