/*
 * Draws square pictures pixel by pixel on the CPU: checks, tiling noise and a soft-edged white
 * disc. Each method fills a new Image from its arguments alone; noise and disc turn a number into
 * a colour through blend().
 */
#include "platform/render/TextureGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <stb_perlin.h>

namespace hb {
namespace {

// Rounds rather than cuts off: a quarter of the way from 0 to 255 is 63.75 and gives 64. Values of
// t outside 0 to 1 give the nearer end.
glm::u8vec4 blend(glm::u8vec4 from, glm::u8vec4 to, float t) {
    return glm::u8vec4(glm::round(glm::mix(glm::vec4(from), glm::vec4(to), std::clamp(t, 0.0f, 1.0f))));
}

} // namespace

Image TextureGenerator::checker(int size, int cells, glm::u8vec4 first, glm::u8vec4 second) {
    Image image(size, size);
    const int cellCount = std::max(cells, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Multiplying first spreads the remainder over the cells: 10 pixels in 4 cells make
            // columns 3, 2, 3 and 2 wide.
            const int cellX = x * cellCount / size;
            const int cellY = y * cellCount / size;
            image.setPixel(x, y, (cellX + cellY) % 2 == 0 ? first : second);
        }
    }
    return image;
}

Image TextureGenerator::noise(int size, int frequency, int octaves, std::uint8_t seed, glm::u8vec4 low,
                              glm::u8vec4 high) {
    Image image(size, size);
    const int baseFrequency = std::max(frequency, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            float value = 0.0f;
            // The weights 0.5, 0.25, 0.125 and so on add up to less than 1. The sum swings around
            // 0, so 0.5 is added below to centre it between the two colours, and blend() cuts off
            // what overshoots.
            float amplitude = 0.5f;
            for (int octave = 0, wrap = baseFrequency; octave < octaves; ++octave, wrap *= 2, amplitude *= 0.5f) {
                // Each octave wraps after a whole number of waves, so the image tiles.
                const float scale = static_cast<float>(wrap) / static_cast<float>(size);
                value += amplitude * stb_perlin_noise3_wrap_nonpow2(static_cast<float>(x) * scale,
                                                                   static_cast<float>(y) * scale, 0.0f, wrap,
                                                                   wrap, 0, seed);
            }
            image.setPixel(x, y, blend(low, high, 0.5f + value));
        }
    }
    return image;
}

Image TextureGenerator::softDisc(int size) {
    Image image(size, size);
    const float centre = 0.5f * static_cast<float>(size);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const glm::vec2 offset(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            // Falls from 1 at the centre to 0 at the inscribed circle, so the corners stay clear.
            // The curve below flattens both ends: 0.25 becomes about 0.16, while 0.5 stays 0.5.
            const float edge = std::clamp(1.0f - glm::length(offset) / centre, 0.0f, 1.0f);
            image.setPixel(x, y, blend({255, 255, 255, 0}, {255, 255, 255, 255}, edge * edge * (3.0f - 2.0f * edge)));
        }
    }
    return image;
}

} // namespace hb
