#include "platform/render/ImageCache.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace hb {
namespace {

struct Cache : ::testing::Test {
    void SetUp() override {
        Log::clearHistory();
        ImageCache::setFolder(folder.path() / "cache");
    }
    void TearDown() override { ImageCache::setFolder({}); }

    Image get(int version = 1) {
        return ImageCache::get("swatch", version, [this] {
            ++made;
            Image image(3, 2, {10, 20, 30, 255});
            image.setPixel(2, 1, {200, 100, 50, 25});
            return image;
        });
    }

    TempDir folder;
    int made = 0;
};

TEST_F(Cache, APictureIsMadeOnceAndReadBackWholeOnLaterStarts) {
    const Image first = get();
    const Image again = get();
    EXPECT_EQ(made, 1);
    ASSERT_EQ(again.width(), 3);
    ASSERT_EQ(again.height(), 2);
    EXPECT_EQ(again.pixel(2, 1), glm::u8vec4(200, 100, 50, 25));
    EXPECT_EQ(again.pixel(0, 0), first.pixel(0, 0));
    get(2);
    EXPECT_EQ(made, 2) << "a new version is made anew";
    EXPECT_TRUE(Log::history().empty());
}

TEST_F(Cache, ADamagedFileIsMadeAgainAndReplaced) {
    get();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "cache")) {
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "HBIMAGE1 and then nothing useful";
    }
    EXPECT_EQ(get().pixel(2, 1), glm::u8vec4(200, 100, 50, 25));
    EXPECT_EQ(made, 2);
    ASSERT_FALSE(Log::history().empty());
    EXPECT_EQ(Log::history().front().level, LogLevel::Warning);
    get();
    EXPECT_EQ(made, 2) << "the replacement reads back";
}

TEST_F(Cache, WithoutAFolderEveryPictureIsMade) {
    ImageCache::setFolder({});
    get();
    get();
    EXPECT_EQ(made, 2);
}

} // namespace
} // namespace hb
