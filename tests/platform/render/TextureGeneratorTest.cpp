/*
 * Checks generated images by reading single pixels and comparing neighbours. Expected values are
 * exact for the checker, while noise and the soft disc are held to properties such as tiling,
 * repeatability and fading. Two greys far apart serve as input colours, and difference() measures
 * how far two pixels are from each other.
 */
#include "platform/render/internal/TextureGenerator.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace hb {
namespace {

constexpr glm::u8vec4 kDark{40, 40, 40, 255};
constexpr glm::u8vec4 kLight{220, 220, 220, 255};

// Sum of the channel distances, alpha included: kDark to kLight is 3 * 180 + 0 = 540.
int difference(glm::u8vec4 a, glm::u8vec4 b) {
    int sum = 0;
    for (int channel = 0; channel < 4; ++channel) {
        sum += std::abs(int(a[channel]) - int(b[channel]));
    }
    return sum;
}

TEST(TextureGenerator, CheckerAlternatesCellsStartingTopLeft) {
    // Eight pixels with four cells a side make cells of 2 x 2 pixels, so (1, 1) is still in the
    // first cell and (7, 7) is in cell (3, 3), dark because 3 + 3 is even.
    const Image checker = TextureGenerator::checker(8, 4, kDark, kLight);
    ASSERT_EQ(checker.width(), 8);
    EXPECT_EQ(checker.pixel(0, 0), kDark);
    EXPECT_EQ(checker.pixel(1, 1), kDark);
    EXPECT_EQ(checker.pixel(2, 0), kLight);
    EXPECT_EQ(checker.pixel(0, 2), kLight);
    EXPECT_EQ(checker.pixel(7, 7), kDark);
    EXPECT_EQ(checker.pixel(7, 0), kLight) << "an even cell count tiles";
}

TEST(TextureGenerator, NoiseVariesTilesAndFollowsTheSeed) {
    const int size = 64;
    const Image noise = TextureGenerator::noise(size, 4, 3, 7, kDark, kLight);
    int inside = 0;     // neighbouring columns inside the image
    int acrossEdge = 0; // the last column next to the first, as when tiled
    int lowest = 255;
    int highest = 0;
    for (int y = 0; y < size; ++y) {
        inside += difference(noise.pixel(size / 2, y), noise.pixel(size / 2 + 1, y));
        acrossEdge += difference(noise.pixel(size - 1, y), noise.pixel(0, y));
        lowest = std::min(lowest, int(noise.pixel(size / 2, y).x));
        highest = std::max(highest, int(noise.pixel(size / 2, y).x));
    }
    EXPECT_GT(highest - lowest, 40) << "not flat";
    // The step over the edge may be twice the step in the middle, plus one level per row so that a
    // very smooth middle does not fail it.
    EXPECT_LE(acrossEdge, 2 * inside + size) << "no seam where the texture repeats";

    const Image other = TextureGenerator::noise(size, 4, 3, 8, kDark, kLight);
    int seedDifference = 0;
    for (int x = 0; x < size; ++x) {
        seedDifference += difference(noise.pixel(x, 10), other.pixel(x, 10));
    }
    EXPECT_GT(seedDifference, 0);
    EXPECT_EQ(TextureGenerator::noise(size, 4, 3, 7, kDark, kLight).pixel(13, 29), noise.pixel(13, 29));
}

TEST(TextureGenerator, SoftDiscIsOpaqueInTheMiddleAndClearAtTheEdge) {
    const Image disc = TextureGenerator::softDisc(32);
    EXPECT_GE(disc.pixel(16, 16).w, 240);
    EXPECT_EQ(disc.pixel(0, 0).w, 0);
    // Columns 0 and 31 are both 15.5 pixels from the true centre at 15.5.
    EXPECT_EQ(disc.pixel(31, 16).w, disc.pixel(0, 16).w) << "symmetric";
    EXPECT_LT(disc.pixel(28, 16).w, disc.pixel(20, 16).w) << "fades outward";
}

} // namespace
} // namespace hb
