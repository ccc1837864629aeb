/*
 * Computes images pixel by pixel from formulas, mostly sums of wrapped Perlin noise. Most
 * generators hand a function of the pixel's position to generate, which has inBands spread the
 * rows over several threads; checker is plain enough to loop by itself. Pixel functions therefore
 * run at the same time and may only read shared data. The noise seeds are fixed numbers or come
 * from the caller, so the same arguments give the same image.
 */
#include "platform/render/internal/TextureGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <stb_perlin.h>
#include <system_error>
#include <thread>
#include <vector>

namespace hb {
namespace {

constexpr int kMostBands = 8;

// Rounds before the conversion to bytes, which would otherwise cut off the fraction: 0 to 10 at t
// = 0.27 gives 2.7, stored as 3. Values of t outside 0 .. 1 give the nearer end colour.
glm::u8vec4 blend(glm::u8vec4 from, glm::u8vec4 to, float t) {
    return glm::u8vec4(glm::round(glm::mix(glm::vec4(from), glm::vec4(to), std::clamp(t, 0.0f, 1.0f))));
}

std::uint8_t byteOf(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Fractal noise at pixel (x, y) of a size x size image, about -0.5 .. 0.5; each octave wraps after a
// whole number of waves, so the image tiles. `ridged` folds each octave into sharp creases.
float fractal(float x, float y, int size, int frequency, int octaves, int seed, bool ridged = false) {
    float value = 0.0f;
    float amplitude = 0.5f;
    for (int octave = 0, wrap = std::max(frequency, 1); octave < octaves;
         ++octave, wrap *= 2, amplitude *= 0.5f) {
        // With size 64 and frequency 3, pixel 64 would land on coordinate 3, the wrap length, and
        // so matches pixel 0. Doubling the wrap for each octave keeps this true for the finer
        // waves.
        const float scale = static_cast<float>(wrap) / static_cast<float>(size);
        float wave = stb_perlin_noise3_wrap_nonpow2(x * scale, y * scale, 0.0f, wrap, wrap, 0,
                                                    static_cast<unsigned char>(seed + octave));
        if (ridged) {
            // Highest, 0.5, where the wave crosses zero. The result leans above zero, which is why
            // callers subtract a constant after a ridged sum.
            wave = 0.5f - std::abs(wave);
        }
        value += amplitude * wave;
    }
    return value;
}

// Calls row(y) for every row, bands of rows side by side: each pixel the generators make stands on its
// own, and a first start waits for them.
template <typename Row>
void inBands(int rows, const Row& row) {
    const auto band = [&](int index, int bands) {
        // Each band ends where the next begins, so no row is skipped or done twice: 10 rows in 4
        // bands split at 0, 2, 5, 7 and 10.
        for (int y = rows * index / bands; y < rows * (index + 1) / bands; ++y) {
            row(y);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one band.
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
    // A jthread joins when destroyed, so the function returns only once the helpers are done.
    // Until then they use `row` and `rows` by reference.
    std::vector<std::jthread> helpers;
    for (int i = 1; i < bands; ++i) {
        try {
            helpers.emplace_back(band, i, bands);
        } catch (const std::system_error&) {
            band(i, bands); // no thread to spare: this one does it
        }
    }
    band(0, bands);
}

template <typename Pixel>
Image generate(int size, Pixel pixel) {
    Image image(size, size);
    inBands(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, pixel(static_cast<float>(x), static_cast<float>(y)));
        }
    });
    return image;
}

} // namespace

Image TextureGenerator::checker(int size, int cells, glm::u8vec4 first, glm::u8vec4 second) {
    Image image(size, size);
    const int cellCount = std::max(cells, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division spreads the remainder: 64 pixels in 3 cells give widths of 22, 21
            // and 21.
            const int cellX = x * cellCount / size;
            const int cellY = y * cellCount / size;
            image.setPixel(x, y, (cellX + cellY) % 2 == 0 ? first : second);
        }
    }
    return image;
}

Image TextureGenerator::noise(int size, int frequency, int octaves, std::uint8_t seed, glm::u8vec4 low,
                              glm::u8vec4 high) {
    return generate(size, [&](float x, float y) {
        return blend(low, high, 0.5f + fractal(x, y, size, frequency, octaves, seed));
    });
}

Image TextureGenerator::softDisc(int size) {
    const float centre = 0.5f * static_cast<float>(size);
    return generate(size, [&](float x, float y) {
        // Measured from the pixel's middle, hence the added half, so the disc is symmetric.
        const glm::vec2 offset(x + 0.5f - centre, y + 0.5f - centre);
        const float edge = std::clamp(1.0f - glm::length(offset) / centre, 0.0f, 1.0f);
        // Smoothstep: an edge of 0.25 gives 0.156, alpha 40. The colour stays white even at alpha
        // 0, so filtering brings in no dark fringe.
        return blend({255, 255, 255, 0}, {255, 255, 255, 255}, edge * edge * (3.0f - 2.0f * edge));
    });
}

Image TextureGenerator::clouds(int size) {
    return generate(size, [&](float x, float y) {
        const float shapes = 0.5f + 1.3f * fractal(x, y, size, 3, 5, 11);
        const float detail = 0.5f + 1.5f * fractal(x, y, size, 12, 3, 23, true) - 0.35f;
        return glm::u8vec4(byteOf(shapes), byteOf(detail), 0, 255);
    });
}

Image TextureGenerator::ripples(int size) {
    // Heights first, then their slopes (wrapping at the edges, as the texture repeats).
    std::vector<float> height(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // Has to finish before the slopes are taken, since a pixel's neighbours may lie in another
    // thread's band.
    inBands(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            height[static_cast<std::size_t>(y * size + x)] =
                fractal(fx, fy, size, 6, 4, 31, true) + 0.5f * fractal(fx, fy, size, 14, 2, 37);
        }
    });
    const auto at = [&](int x, int y) {
        // Adding size first keeps the remainder from going negative: x = -1 in a 64 pixel image
        // reads column 63. This covers steps of up to one image width below zero.
        return height[static_cast<std::size_t>(((y + size) % size) * size + (x + size) % size)];
    };
    // In a larger image neighbouring pixels lie closer together on the pattern and differ less, so
    // the factor grows with the size: 0.18 at 64, 0.72 at 256.
    const float strength = 0.18f * static_cast<float>(size) / 64.0f;
    return generate(size, [&](float fx, float fy) {
        const int x = static_cast<int>(fx);
        const int y = static_cast<int>(fy);
        const float slopeX = (at(x + 1, y) - at(x - 1, y)) * strength;
        const float slopeZ = (at(x, y + 1) - at(x, y - 1)) * strength;
        const float foam = 0.5f + 1.6f * fractal(fx, fy, size, 10, 3, 41, true) - 0.3f;
        return glm::u8vec4(byteOf(0.5f + slopeX), byteOf(0.5f + slopeZ), byteOf(foam), 255);
    });
}

Image TextureGenerator::groundDetail(int size) {
    return generate(size, [&](float x, float y) {
        // Grass: small clumps and blades; dirt: pebbles in fine grit; rock: cracks across a grain.
        const float grass =
            0.5f + 0.9f * fractal(x, y, size, 16, 4, 51) + 0.35f * fractal(x, y, size, 64, 2, 53);
        const float grit = fractal(x, y, size, 48, 3, 61);
        // Cutting off the negative half leaves separate bumps with flat ground between. That
        // raises the average, which the 0.12 below takes back: noise of 0.1 and no grit give 0.5 +
        // 0.11 - 0.12 = 0.49, byte 125.
        const float pebbles = std::max(fractal(x, y, size, 20, 2, 67) * 2.2f, 0.0f);
        const float dirt = 0.5f + 0.6f * grit + 0.5f * pebbles - 0.12f;
        const float cracks = fractal(x, y, size, 6, 4, 71, true);
        const float grain = fractal(x, y, size, 10, 3, 73);
        const float rock = 0.5f + 0.9f * cracks + 0.5f * grain - 0.05f;
        return glm::u8vec4(byteOf(grass), byteOf(dirt), byteOf(rock), 255);
    });
}

} // namespace hb
