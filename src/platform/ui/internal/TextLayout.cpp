/*
 * Splits code points into measured lines, as index ranges into the caller's span. lines takes one
 * paragraph at a time and adds words greedily while the line still fits; width does the measuring
 * for these choices and for the finished line.
 */
#include "platform/ui/internal/TextLayout.hpp"

namespace hb::ui {
namespace {
// Only these two characters allow a break between words; others, such as a no-break space, count
// as part of the word.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}
} // namespace

float TextLayout::width(const Font& font, std::span<const char32_t> text, float size) {
    float total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        total += font.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return total * size;
}

std::vector<TextLine> TextLayout::lines(const Font& font, std::span<const char32_t> text, float size,
                                        float maxWidth) {
    std::vector<TextLine> out;
    auto measure = [&](std::size_t begin, std::size_t end) {
        return width(font, text.subspan(begin, end - begin), size);
    };
    auto finish = [&](std::size_t begin, std::size_t end) {
        // Trimmed before measuring, so trailing spaces do not shift centred or right-aligned text.
        while (end > begin && isSpace(text[end - 1])) {
            --end;
        }
        out.push_back({begin, end, measure(begin, end)});
    };

    std::size_t paragraph = 0;
    // The <= gives empty text one line and "a\n" two, the second one empty.
    while (paragraph <= text.size()) {
        std::size_t paragraphEnd = paragraph;
        while (paragraphEnd < text.size() && text[paragraphEnd] != U'\n') {
            ++paragraphEnd;
        }
        const std::size_t linesBefore = out.size();
        std::size_t lineStart = paragraph;
        std::size_t i = paragraph;
        while (maxWidth > 0 && i < paragraphEnd) {
            std::size_t wordStart = i;
            while (wordStart < paragraphEnd && isSpace(text[wordStart])) {
                ++wordStart;
            }
            std::size_t wordEnd = wordStart;
            while (wordEnd < paragraphEnd && !isSpace(text[wordEnd])) {
                ++wordEnd;
            }
            if (wordStart == wordEnd || measure(lineStart, wordEnd) <= maxWidth) {
                i = wordEnd;
                continue;
            }
            // After this break the line starts at the word, so the next pass cannot come here
            // again and must fit or cut the word. With characters 10 wide and a limit of 45, "aa
            // bbb" becomes "aa" and "bbb".
            if (measure(lineStart, wordStart) > 0 && lineStart < wordStart) {
                // The word moves to a new line.
                finish(lineStart, wordStart);
                lineStart = wordStart;
                i = wordStart;
                continue;
            }
            // A word wider than a whole line: break it where it no longer fits (one character at least).
            std::size_t cut = wordStart + 1;
            // With characters 10 wide and a limit of 35, an eight-letter word splits into 3, 3 and
            // 2.
            while (cut < wordEnd && measure(lineStart, cut + 1) <= maxWidth) {
                ++cut;
            }
            finish(lineStart, cut);
            lineStart = cut;
            i = cut;
        }
        // Adds what is left of the paragraph. If a cut ended exactly at its end, no extra empty
        // line follows.
        if (lineStart < paragraphEnd || out.size() == linesBefore) {
            finish(lineStart, paragraphEnd); // an empty paragraph is an empty line
        }
        paragraph = paragraphEnd + 1;
    }
    return out;
}

} // namespace hb::ui
