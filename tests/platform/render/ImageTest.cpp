/*
 * Saves, loads, decodes and flips small pictures and compares them pixel by pixel, then checks
 * that failures return nothing and log an error naming the file or source. Files go to a temporary
 * folder owned by the fixture, and the log is cleared before each of its tests so that the last
 * entry belongs to the call just made.
 */
#include "platform/render/Image.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace hb {
namespace {

// Every pixel differs, so that a swapped channel, row or column shows.
Image gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red and green stay unwrapped only up to x = 12 and y = 8, which covers the sizes
            // used here. Alpha varies as well, so a loader that forces pixels opaque is caught.
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30), 77,
                            static_cast<std::uint8_t>(255 - x - y)});
        }
    }
    return image;
}

bool lastErrorMentions(const std::string& text) {
    return !Log::history().empty() && Log::history().back().level == LogLevel::Error &&
           Log::history().back().text.find(text) != std::string::npos;
}

class ImageFiles : public testing::Test {
protected:
    void SetUp() override { Log::clearHistory(); }
    std::string file(const char* name) const { return (folder.path() / name).string(); }

    TempDir folder;
};

TEST_F(ImageFiles, PngKeepsEveryPixelAndItsPlace) {
    const Image original = gradient(7, 5);
    ASSERT_TRUE(original.savePng(file("gradient.png")));
    const std::optional<Image> loaded = Image::load(file("gradient.png"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width(), 7);
    ASSERT_EQ(loaded->height(), 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(loaded->pixel(x, y), original.pixel(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(ImageFiles, JpegLoadsAsOpaqueRgba) {
    // Flat halves survive JPEG's losses well enough to tell them apart.
    Image original(16, 16, {200, 30, 30, 255});
    for (int y = 8; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            original.setPixel(x, y, {20, 40, 220, 255});
        }
    }
    // JPEG stores no alpha, so the 255 expected below has to be filled in by the loader.
    ASSERT_NE(stbi_write_jpg(file("halves.jpg").c_str(), 16, 16, 4, original.data(), 95), 0);
    const std::optional<Image> loaded = Image::load(file("halves.jpg"));
    ASSERT_TRUE(loaded);
    // Rows 2 and 13 lie well away from the colour edge between rows 7 and 8, where compression
    // smears most.
    const glm::ivec4 top(loaded->pixel(4, 2));
    const glm::ivec4 bottom(loaded->pixel(4, 13));
    EXPECT_LE(glm::distance(glm::vec4(top), glm::vec4(200, 30, 30, 255)), 12.0f);
    EXPECT_LE(glm::distance(glm::vec4(bottom), glm::vec4(20, 40, 220, 255)), 12.0f);
}

TEST_F(ImageFiles, MissingFileIsAnErrorNamingThePath) {
    EXPECT_FALSE(Image::load(file("nothing.png")));
    EXPECT_TRUE(lastErrorMentions("nothing.png"));
}

TEST_F(ImageFiles, DamagedFileIsAnErrorNamingThePath) {
    ASSERT_TRUE(gradient(8, 8).savePng(file("whole.png")));
    std::ifstream whole(file("whole.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    bytes.resize(bytes.size() / 2); // cut off in the middle of the pixel data
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load below.
    std::ofstream(file("cut.png"), std::ios::binary) << bytes;

    EXPECT_FALSE(Image::load(file("cut.png")));
    EXPECT_TRUE(lastErrorMentions("cut.png"));
}

TEST_F(ImageFiles, BytesThatAreNoImageAreAnErrorNamingTheirSource) {
    const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
    // Bytes in memory have no path, so the caller's name for them is what the error must carry.
    EXPECT_FALSE(Image::decode(text, "textures/road"));
    EXPECT_TRUE(lastErrorMentions("textures/road"));
}

TEST_F(ImageFiles, UnwritablePathIsAnErrorNamingIt) {
    EXPECT_FALSE(gradient(2, 2).savePng(file("no-such-folder/shot.png")));
    EXPECT_TRUE(lastErrorMentions("no-such-folder/shot.png"));
    // An image without pixels cannot be saved either, even though this folder is writable.
    EXPECT_FALSE(Image().savePng(file("empty.png")));
    EXPECT_TRUE(lastErrorMentions("empty"));
}

// With an odd height the middle row must stay put, and comparing at the same x shows that columns
// are not mirrored.
TEST(Image, FlipRowsSwapsTopAndBottomOnly) {
    Image image = gradient(3, 3);
    const Image original = image;
    image.flipRows();
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image.pixel(x, 0), original.pixel(x, 2));
        EXPECT_EQ(image.pixel(x, 1), original.pixel(x, 1));
        EXPECT_EQ(image.pixel(x, 2), original.pixel(x, 0));
    }
}

} // namespace
} // namespace hb
