/*
 * Checks that pictures, whether generated or decoded from large files, are made once, kept on disk
 * and read back until their version or source changes. The fixture points the cache at a temporary
 * folder and counts how often the maker runs; that count tells a cached answer from a fresh one.
 * The cache folder is global state, so it is set before each test and reset after it.
 */
#include "platform/render/ImageCache.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb {
namespace {

namespace fs = std::filesystem;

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
            // The last pixel differs from the rest and is partly transparent, so a short read or a
            // lost alpha channel would show.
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
    // Damage is only a warning, since the picture can be made again and the caller still gets it.
    EXPECT_EQ(Log::history().front().level, LogLevel::Warning);
    get();
    EXPECT_EQ(made, 2) << "the replacement reads back";
}

// A picture file of that side, its first pixel the given colour.
fs::path pictureFile(const fs::path& folder, int side, glm::u8vec4 first) {
    Image image(side, side, {90, 80, 70, 255});
    image.setPixel(0, 0, first);
    const fs::path file = folder / ("picture-" + std::to_string(side) + ".png");
    EXPECT_TRUE(image.savePng(file.string()));
    return file;
}

std::vector<fs::path> keptDecoded(const fs::path& cache) {
    std::vector<fs::path> files;
    // Iterating a folder that does not exist throws, so callers must know the cache folder is
    // there.
    for (const auto& entry : fs::directory_iterator(cache)) {
        if (entry.path().filename().string().starts_with("decoded-")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

TEST_F(Cache, ALargePictureFileIsDecodedOnceUntilTheFileChanges) {
    const fs::path file = pictureFile(folder.path(), 512, {1, 2, 3, 255});
    ASSERT_EQ(ImageCache::load(file)->pixel(0, 0), glm::u8vec4(1, 2, 3, 255));
    const std::vector<fs::path> kept = keptDecoded(folder.path() / "cache");
    ASSERT_EQ(kept.size(), 1u);
    // The kept pixels, marked: a later load reads them rather than the file.
    {
        std::fstream marked(kept.front(), std::ios::binary | std::ios::in | std::ios::out);
        // The pixels start at byte 16 of a kept file, so this overwrites the first pixel's red, 1,
        // with 200. Reading 200 afterwards proves the source was not decoded again.
        marked.seekp(16);
        marked.put(static_cast<char>(200));
    }
    EXPECT_EQ(ImageCache::load(file)->pixel(0, 0).x, 200);
    // A new picture in the file's place is decoded, whatever is kept.
    fs::remove(file);
    pictureFile(folder.path(), 512, {4, 5, 6, 255});
    // The new file has the same name and may get the same size and timestamp when written this
    // quickly. Moving its time 5 s on makes the change certain to be noticed.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    EXPECT_EQ(ImageCache::load(file)->pixel(0, 0), glm::u8vec4(4, 5, 6, 255));
    EXPECT_EQ(ImageCache::load(file)->pixel(0, 0), glm::u8vec4(4, 5, 6, 255)) << "kept again";
    EXPECT_TRUE(Log::history().empty());
}

TEST_F(Cache, SmallPicturesAndMissingFilesAreNotKept) {
    EXPECT_EQ(ImageCache::load(pictureFile(folder.path(), 16, {1, 2, 3, 255}))->pixel(0, 0),
              glm::u8vec4(1, 2, 3, 255));
    EXPECT_FALSE(ImageCache::load(folder.path() / "missing.png"));
    // The folder may never have been created, as nothing was worth keeping, so its existence is
    // tested before it is listed.
    EXPECT_TRUE(!fs::exists(folder.path() / "cache") || keptDecoded(folder.path() / "cache").empty());
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history().back().text.find("missing.png"), std::string::npos);
}

TEST_F(Cache, WithoutAFolderEveryPictureIsMade) {
    // An empty path switches the cache off, so both calls run the maker even with the same key and
    // version.
    ImageCache::setFolder({});
    get();
    get();
    EXPECT_EQ(made, 2);
}

} // namespace
} // namespace hb
