/*
 * Checks that the glyph picture of a font is kept in the image cache's folder and used again by a
 * later atlas of the same font and size. Each test builds one atlas to create the file, changes
 * the file's bytes, and builds another to see what becomes of them. An acceptable file is read
 * without a word in the log, while a damaged one leads to a new atlas, one warning and a replaced
 * file.
 */
#include "platform/core/Log.hpp"
#include "platform/render/ImageCache.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/FontAtlas.hpp"
#include "support/TempDir.hpp"
#include "support/TestNames.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace hb::ui {
namespace {

namespace fs = std::filesystem;

constexpr int kSize = 22;
constexpr std::size_t kFirstGlyph = 32; // bytes of the file's header

// Plain letters, two characters outside ASCII, and the space, which has no ink but still needs an
// entry.
constexpr char32_t kShown[] = {U'A', U'g', U'€', U'é', U' '};

struct KeptGlyphs : testing::Test {
    void SetUp() override {
        Log::clearHistory();
        ImageCache::setFolder(folder.path() / "cache");
    }
    // The folder setting is static and would outlast the test. TearDown runs before the fixture's
    // members are destroyed, so it is reset before the temporary folder goes.
    void TearDown() override { ImageCache::setFolder({}); }

    fs::path keptFile() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.path() / "cache")) {
            files.push_back(entry.path());
        }
        // A wrong count fails the test without stopping it, so the next line still has to guard
        // against an empty list.
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }
    std::string bytes() const {
        std::ifstream in(keptFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void rewrite(const std::string& content) const {
        std::ofstream(keptFile(), std::ios::binary | std::ios::trunc) << content;
    }

    // The sizes are compared first because the pixel comparison takes its length from the left
    // picture and would run past the end of a smaller right one. A failed assertion leaves only
    // this helper, not the test that called it.
    static void expectSame(const FontAtlas& a, const FontAtlas& b) {
        const hb::Image& left = a.texture().image();
        const hb::Image& right = b.texture().image();
        ASSERT_EQ(left.width(), right.width());
        ASSERT_EQ(left.height(), right.height());
        EXPECT_TRUE(std::equal(left.data(), left.data() + 4 * left.width() * left.height(), right.data()));
        for (const char32_t c : kShown) {
            const FontAtlas::Glyph* x = a.find(c);
            const FontAtlas::Glyph* y = b.find(c);
            ASSERT_TRUE(x != nullptr && y != nullptr) << static_cast<int>(c);
            EXPECT_EQ(x->min, y->min);
            EXPECT_EQ(x->max, y->max);
            EXPECT_EQ(x->uvMin, y->uvMin);
            EXPECT_EQ(x->uvMax, y->uvMax);
        }
    }

    TempDir folder;
    Font font{HB_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf"};
};

TEST_F(KeptGlyphs, ALaterAtlasOfTheSameSizeReadsTheKeptGlyphs) {
    const FontAtlas made(font, kSize);
    std::string kept = bytes();
    ASSERT_GT(kept.size(), kFirstGlyph);
    // A marked byte shows where the next atlas comes from: it can carry the mark over only by
    // reading the file.
    kept.back() = static_cast<char>(77); // the coverage of the square's last pixel
    rewrite(kept);
    const FontAtlas read(font, kSize);
    const hb::Image& picture = read.texture().image();
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1).w, 77) << "read from the kept file";
    EXPECT_EQ(read.find(U'g')->uvMin, made.find(U'g')->uvMin);
    // The changed pixel is accepted without a warning, so an altered coverage value does not count
    // as damage.
    EXPECT_TRUE(Log::history().empty());
}

struct Damage {
    const char* what;
    // Takes the bytes by value, so a case can edit its own copy and return it. A plain function
    // pointer is enough, as the cases capture nothing.
    std::string (*apply)(std::string);
};

class DamagedGlyphs : public KeptGlyphs, public testing::WithParamInterface<Damage> {};

// A damaged or foreign file never shows: the atlas is made again, the same as a fresh one, with a
// warning naming the file, and the file is replaced by one that reads back.
TEST_P(DamagedGlyphs, AreMadeAgainAndReplaced) {
    // Building this atlas also writes the file that the case then damages, so it has to come
    // first.
    const FontAtlas fresh(font, kSize);
    const fs::path file = keptFile();
    rewrite(GetParam().apply(bytes()));
    Log::clearHistory();
    const FontAtlas again(font, kSize);
    expectSame(fresh, again);
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history().front().level, LogLevel::Warning);
    EXPECT_NE(Log::history().front().text.find(file.string()), std::string::npos);
    Log::clearHistory();
    // If the second atlas had left the damaged file in place, this one would log the warning
    // again.
    const FontAtlas replaced(font, kSize);
    expectSame(fresh, replaced);
    EXPECT_TRUE(Log::history().empty()) << "the replacement reads back";
}

// The cases change the header at fixed places: the first 8 bytes for the kind of file, byte 8 for
// the font, bytes 24 to 27 for the square's size. Inverting byte 8 gives a different value
// whatever it was, such as 0x0F to 0xF0. The explicit length 4 is needed because the text holds
// zero bytes, where a plain C string would end after two.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedGlyphs,
    testing::Values(Damage{"empty", [](std::string) { return std::string(); }},
                    Damage{"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }},
                    Damage{"one byte too long", [](std::string b) { return b + '!'; }},
                    Damage{"another kind of file", [](std::string b) { return b.replace(0, 8, "HBIMAGE1"); }},
                    Damage{"made from another font", [](std::string b) { return b.replace(8, 1, 1, ~b[8]); }},
                    Damage{"a square too large",
                           [](std::string b) { return b.replace(24, 4, "\xff\xff\x00\x00", 4); }},
                    Damage{"a glyph outside the square",
                           [](std::string b) { return b.replace(kFirstGlyph + 4, 2, "\xff\xff", 2); }}),
    [](const testing::TestParamInfo<Damage>& info) { return test::testName(info.param.what); });

} // namespace
} // namespace hb::ui
