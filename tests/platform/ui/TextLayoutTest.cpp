/*
 * Checks how text is decoded, measured and broken into lines, using real metrics from a bundled
 * font. The helpers turn a string into code points first, because the layout works on those and
 * returns lines as index ranges into them. Expected widths are mostly measured with the same font,
 * so the tests pin relations such as what fits and what does not, rather than pixel values.
 */
#include "platform/ui/internal/TextLayout.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/internal/Utf8.hpp"

#include <gtest/gtest.h>
#include <string>

namespace hb::ui {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The range excludes `end`. The cast keeps one byte per character, so this suits ASCII text
    // only.
    static std::string lineText(const std::vector<char32_t>& text, const TextLine& line) {
        std::string out;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            out += static_cast<char>(text[i]);
        }
        return out;
    }
    std::vector<std::string> wrap(const std::string& text, float maxWidth) {
        const std::vector<char32_t> codePoints = decodeUtf8(text);
        std::vector<std::string> out;
        for (const TextLine& line : TextLayout::lines(font, codePoints, size, maxWidth)) {
            out.push_back(lineText(codePoints, line));
            // Checks the limit for each line as well as collecting it. Two cases are let off: a
            // width of 0, which turns wrapping off, and a line of one character, which may be too
            // wide because it cannot be cut further.
            EXPECT_LE(line.width, maxWidth > 0 && line.end - line.begin > 1 ? maxWidth + 1e-3f : 1e9f)
                << "'" << out.back() << "' is wider than the line";
        }
        return out;
    }
    float width(const std::string& text) const { return TextLayout::width(font, decodeUtf8(text), size); }

    const Font& font = Font::bundled(false);
    const float size = 20.0f;
};

TEST_F(TextLayoutTest, TheBundledFontLoadsWithSensibleMetrics) {
    ASSERT_TRUE(font.valid());
    // Metrics are fractions of the font size, with the descent negative because it lies below the
    // baseline.
    EXPECT_GT(font.ascent(), 0.6f);
    EXPECT_LT(font.descent(), -0.1f);
    EXPECT_GT(font.lineHeight(), 1.0f);
    EXPECT_TRUE(Font::bundled(true).valid());
    EXPECT_GT(Font::bundled(true).advance(U'W'), 0.0f);
}

TEST_F(TextLayoutTest, WidthsAddUpAndGrowWithTheSize) {
    EXPECT_EQ(width(""), 0.0f);
    EXPECT_NEAR(width("ii"), 2 * width("i"), 1e-3f);
    EXPECT_GT(width("W"), width("i"));
    EXPECT_NEAR(TextLayout::width(font, decodeUtf8("Garage"), 40.0f), 2 * width("Garage"), 1e-3f);
    // A digit of this font is 0.636 em wide: "50000$" has five of them.
    EXPECT_NEAR(width("00000"), 5 * 0.636f * size, 0.2f);
    EXPECT_GT(width("A V"), width("AV")) << "a space takes room";
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsWithinTheWidth) {
    const float twoWords = width("Contract Started!");
    EXPECT_EQ(wrap("Contract Started!", 0), (std::vector<std::string>{"Contract Started!"})) << "no wrapping";
    EXPECT_EQ(wrap("Contract Started!", twoWords + 1), (std::vector<std::string>{"Contract Started!"}));
    EXPECT_EQ(wrap("Contract Started!", twoWords - 1), (std::vector<std::string>{"Contract", "Started!"}));
    // The space at a break belongs to neither line, so "c d" starts without one.
    EXPECT_EQ(wrap("a b c d", width("a b") + 0.5f), (std::vector<std::string>{"a b", "c d"}));
    // Line feeds break even with wrapping off, and a final one opens an empty last line.
    EXPECT_EQ(wrap("first\nsecond\n", 0), (std::vector<std::string>{"first", "second", ""}));
    EXPECT_EQ(wrap("trailing   ", 0), (std::vector<std::string>{"trailing"}))
        << "spaces at the end do not count";
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutInside) {
    const std::vector<std::string> lines = wrap("ABCDEFGHIJ", width("ABCD") + 0.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{"ABCD", "EFGH", "IJ"}));
    // Without this minimum a line narrower than its first character would take nothing and the
    // layout could not advance.
    EXPECT_EQ(wrap("W", 1.0f), (std::vector<std::string>{"W"})) << "at least one character per line";
}

TEST_F(TextLayoutTest, MalformedTextStillLaysOut) {
    // The lone 0xff gives one replacement character, the pair after it is a valid é, and the
    // cut-off three-byte sequence gives one replacement for each of its two bytes.
    const std::vector<char32_t> decoded = decodeUtf8("a\xff\xc3\xa9\xe2\x82");
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', 0xFFFD, U'é', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(font.drawable(0xFFFD), U'?') << "drawn as a question mark";
    EXPECT_NEAR(TextLayout::width(font, decoded, size), width("a?é??"), 1e-3f);
}

TEST(FontFile, AMissingFontIsAnErrorAndDrawsNothing) {
    // Makes sure the last entry read below comes from this load. The error left behind does not
    // fail later UI tests, since their fixture clears the history in `SetUp`.
    Log::clearHistory();
    const Font missing("assets/fonts/none.ttf");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(missing.advance(U'A'), 0.0f);
    // Stops the test here if nothing was logged, because `back()` on an empty history is
    // undefined.
    ASSERT_FALSE(Log::history().empty());
    EXPECT_EQ(Log::history().back().level, LogLevel::Error);
    EXPECT_NE(Log::history().back().text.find("none.ttf"), std::string::npos);
}

} // namespace
} // namespace hb::ui
