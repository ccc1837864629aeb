/*
 * Makes the next mipmap level of an image with four 8-bit channels a texel. Two even sides take a
 * short integer path; an odd side, which includes a side of 1, sends the image through a general
 * linear filter that first works out which two source texels each row and column of the result
 * mixes. Both paths write through one running pointer, so rows have to lie without gaps.
 */
#include "platform/render/internal/MipLevel.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hb {
namespace {

// For each texel of the smaller side: the two larger texels it filters and the second one's weight.
struct Tap {
    int first;
    int second;
    float weight;
};

std::vector<Tap> tapsAlong(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float at =
            std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.0f, static_cast<float>(from - 1));
        const int first = static_cast<int>(std::floor(at));
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                             at - static_cast<float>(first)};
    }
    return taps;
}

// Both sides even: each texel the mean of four, which is what the filter gives there.
Image halved(const Image& level) {
    Image next(level.width() / 2, level.height() / 2);
    const auto rowBytes = static_cast<std::size_t>(level.width()) * 4;
    std::uint8_t* out = next.data();
    for (int y = 0; y < next.height(); ++y) {
        const std::uint8_t* top = level.data() + static_cast<std::size_t>(2 * y) * rowBytes;
        const std::uint8_t* bottom = top + rowBytes;
        // Eight bytes are two texels of the larger level, so i + 4 below is the same channel one
        // texel to the right.
        for (std::size_t x = 0; x < rowBytes; x += 8) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                // The 2 added before dividing rounds to nearest: a sum of 11 gives 13 / 4 = 3 for
                // a mean of 2.75.
                const std::size_t i = x + channel;
                *out++ = static_cast<std::uint8_t>((top[i] + top[i + 4] + bottom[i] + bottom[i + 4] + 2) / 4);
            }
        }
    }
    return next;
}

} // namespace

Image nextMipLevel(const Image& level) {
    if (level.width() % 2 == 0 && level.height() % 2 == 0) {
        return halved(level);
    }
    // A side of 1 stays 1 while the other still shrinks: 1 x 4 becomes 1 x 2.
    const int width = std::max(level.width() / 2, 1);
    const int height = std::max(level.height() / 2, 1);
    Image next(width, height);
    const std::vector<Tap> across = tapsAlong(level.width(), width);
    const std::vector<Tap> down = tapsAlong(level.height(), height);
    const std::uint8_t* source = level.data();
    std::uint8_t* out = next.data();
    const auto rowBytes = static_cast<std::size_t>(level.width()) * 4;
    for (const Tap& row : down) {
        const std::uint8_t* top = source + static_cast<std::size_t>(row.first) * rowBytes;
        const std::uint8_t* bottom = source + static_cast<std::size_t>(row.second) * rowBytes;
        for (const Tap& column : across) {
            const auto left = static_cast<std::size_t>(column.first) * 4;
            const auto right = static_cast<std::size_t>(column.second) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const float upper = std::lerp(static_cast<float>(top[left + channel]),
                                              static_cast<float>(top[right + channel]), column.weight);
                const float lower = std::lerp(static_cast<float>(bottom[left + channel]),
                                              static_cast<float>(bottom[right + channel]), column.weight);
                *out++ = static_cast<std::uint8_t>(std::lround(std::lerp(upper, lower, row.weight)));
            }
        }
    }
    return next;
}

} // namespace hb
