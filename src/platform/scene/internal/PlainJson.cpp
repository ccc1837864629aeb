/*
 * Parses JSON text in one forward pass, straight into the document that is returned. The reader
 * picks a method by the first character of a value, and containers call back into it for their
 * contents. Every method reports failure by returning false, which travels up unchanged and ends
 * the whole read. A half-built document is then dropped, so callers see either a complete result
 * or nothing.
 */
#include "platform/scene/internal/PlainJson.hpp"

#include "platform/scene/JsonFile.hpp"

#include <charconv>
#include <cstdint>
#include <string>

namespace hb {
namespace {

// Unlike std::isdigit, takes negative char values too and does not depend on the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The default bounds cover every continuation byte; callers narrow them for a second byte whose
// range depends on the lead.
bool isContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629, as the general parser checks it);
// 0 for a malformed one.
int utf8Length(const char* at, const char* end) {
    // Reads the lead byte without a check, so `at` must lie before `end`.
    const auto byte = [&](int i) { return static_cast<unsigned char>(at[i]); };
    const auto has = [&](int n) { return end - at >= n; };
    const unsigned char lead = byte(0);
    // C0 and C1 are left out because they could only start overlong forms of code points below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return has(2) && isContinuation(byte(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be overlong: E0 9F BF spells U+07FF, which fits in
        // two bytes. After ED one above 9F would give a surrogate: ED A0 80 is U+D800.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return has(3) && isContinuation(byte(1), low, high) && isContinuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // The same for four bytes: after F0 a second byte below 90 would be overlong, and after F4
        // one above 8F would pass U+10FFFF, as F4 90 80 80 is U+110000.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return has(4) && isContinuation(byte(1), low, high) && isContinuation(byte(2)) &&
                       isContinuation(byte(3))
                   ? 4
                   : 0;
    }
    return 0;
}

// Holds two pointers into the caller's text, which must outlive it. The position at_ only moves
// forward, with no way back after a failure, so one reader serves one document.
class Reader {
public:
    explicit Reader(std::string_view text)
        : at_(text.data())
        , end_(text.data() + text.size()) {}

    bool document(nlohmann::json& out) {
        skipSpace();
        if (!value(out, 0)) {
            return false;
        }
        skipSpace();
        // Anything but white space after the value is a failure, so "{} x" is refused.
        return at_ == end_;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) {
            ++at_;
        }
    }

    // Skips white space even when the character does not match, which is harmless because white
    // space between tokens has no meaning.
    bool next(char c) {
        skipSpace();
        if (at_ != end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Expects white space to be skipped already. The depth is the number of containers around the
    // value, so an outermost array is read at depth 1.
    bool value(nlohmann::json& out, int depth) {
        if (at_ == end_) {
            return false;
        }
        switch (*at_) {
        case '{':
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"': {
            std::string text;
            if (!string(text)) {
                return false;
            }
            out = std::move(text);
            return true;
        }
        case 't':
            return word("true", out, true);
        case 'f':
            return word("false", out, false);
        case 'n':
            return word("null", out, nullptr);
        default:
            // Takes every other character as well; number refuses whatever is not a minus or a
            // digit.
            return number(out);
        }
    }

    template <typename T>
    bool word(std::string_view spelling, nlohmann::json& out, T meaning) {
        // The length is compared first so that the view stays inside the text. What follows the
        // word is not looked at: "truex" passes here and fails in the caller, which finds an x
        // where a separator or the end belongs.
        if (static_cast<std::size_t>(end_ - at_) < spelling.size() ||
            std::string_view(at_, spelling.size()) != spelling) {
            return false;
        }
        at_ += spelling.size();
        out = meaning;
        return true;
    }

    bool object(nlohmann::json& out, int depth) {
        // Each level of nesting is a level of recursion, so this also bounds the stack used.
        if (depth > maxJsonDepth) {
            return false;
        }
        ++at_;
        out = nlohmann::json::object();
        auto& members = out.get_ref<nlohmann::json::object_t&>();
        if (next('}')) {
            return true;
        }
        std::string key;
        // A comma commits the loop to another key, so {"a":1,} fails at the closing brace.
        do {
            skipSpace();
            key.clear();
            if (at_ == end_ || *at_ != '"' || !string(key) || !next(':')) {
                return false;
            }
            // The member is created empty and its value is then read in place, which saves a move
            // of the finished subtree.
            auto [member, fresh] = members.try_emplace(key);
            skipSpace();
            if (!fresh || !value(member->second, depth)) {
                return false;
            }
        } while (next(','));
        return next('}');
    }

    bool array(nlohmann::json& out, int depth) {
        if (depth > maxJsonDepth) {
            return false;
        }
        ++at_;
        out = nlohmann::json::array();
        auto& items = out.get_ref<nlohmann::json::array_t&>();
        if (next(']')) {
            return true;
        }
        do {
            skipSpace();
            // The reference to the new element holds while it is being filled, since nested values
            // grow their own arrays and this one grows again only on the next turn. For [1,] the
            // closing bracket arrives here as a value and is refused.
            if (!value(items.emplace_back(), depth)) {
                return false;
            }
        } while (next(','));
        return next(']');
    }

    bool string(std::string& out) {
        ++at_; // the opening quote
        while (true) {
            const char* plain = at_;
            // Runs of plain ASCII are found first and appended in one go; quotes, escapes, control
            // characters and longer UTF-8 sequences stop the run.
            while (plain != end_ && *plain != '"' && *plain != '\\' &&
                   static_cast<unsigned char>(*plain) >= 0x20 && static_cast<unsigned char>(*plain) < 0x80) {
                ++plain;
            }
            out.append(at_, plain);
            at_ = plain;
            if (at_ == end_) {
                return false;
            }
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!escape(out)) {
                    return false;
                }
                continue;
            }
            // A raw control character counts as malformed: JSON allows it in a string only as an
            // escape.
            const int length = c < 0x20 ? 0 : utf8Length(at_, end_);
            if (length == 0) {
                return false;
            }
            out.append(at_, static_cast<std::size_t>(length));
            at_ += length;
        }
    }

    bool escape(std::string& out) {
        if (end_ - at_ < 2) {
            return false;
        }
        // Zero stands for "no such escape", which is free because no short escape means a zero
        // character. The letter u lands there too, so it has to be tested before the zero.
        const char meant = [](char c) {
            switch (c) {
            case '"':
            case '\\':
            case '/':
                return c;
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return '\0';
            }
        }(at_[1]);
        if (at_[1] == 'u') {
            return codePoint(out);
        }
        if (meant == '\0') {
            return false;
        }
        out.push_back(meant);
        at_ += 2;
        return true;
    }

    // \uXXXX, a pair of them for a code point beyond the first 64 K, written out as UTF-8.
    bool codePoint(std::string& out) {
        std::uint32_t code = 0;
        if (!hexQuad(code)) {
            return false;
        }
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return false; // a second half without a first
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!hexQuad(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            // For U+00E9 the upper bits give C3 and the lower six give A9.
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    // "\\u" and four hex digits at `at_`.
    bool hexQuad(std::uint32_t& out) {
        if (end_ - at_ < 6 || at_[0] != '\\' || at_[1] != 'u') {
            return false;
        }
        const auto [stop, fault] = std::from_chars(at_ + 2, at_ + 6, out, 16);
        if (fault != std::errc() || stop != at_ + 6) {
            return false;
        }
        at_ += 6;
        return true;
    }

    // As the general parser types numbers: a whole number is unsigned, or signed when negative, and a
    // double when it has a fraction or an exponent or does not fit 64 bits.
    bool number(nlohmann::json& out) {
        const char* start = at_;
        const char* p = at_;
        const bool negative = *p == '-';
        if (negative) {
            ++p;
        }
        if (p == end_ || !isDigit(*p)) {
            return false;
        }
        // Nothing may follow a leading zero directly: "012" is read as 0, and the caller then
        // fails on the 1.
        if (*p == '0') {
            ++p;
        } else {
            p = digits(p);
        }
        bool whole = true;
        if (p != end_ && *p == '.') {
            whole = false;
            if (++p == end_ || !isDigit(*p)) {
                return false;
            }
            p = digits(p);
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            whole = false;
            if (++p != end_ && (*p == '+' || *p == '-')) {
                ++p;
            }
            if (p == end_ || !isDigit(*p)) {
                return false;
            }
            p = digits(p);
        }
        at_ = p;
        // When the digits overflow, the conversion fails and the number goes on to the double
        // below: 18446744073709551616, one past the unsigned range, is stored as about 1.8e19.
        if (whole && negative && wholeNumber<std::int64_t>(start, p, out)) {
            return true;
        }
        if (whole && !negative && wholeNumber<std::uint64_t>(start, p, out)) {
            return true;
        }
        double real = 0.0;
        const auto [end, fault] = std::from_chars(start, p, real);
        if (fault != std::errc() || end != p) {
            return false; // beyond a double's range either way
        }
        out = real;
        return true;
    }

    template <typename T>
    static bool wholeNumber(const char* start, const char* end, nlohmann::json& out) {
        T number = 0;
        const auto [stop, fault] = std::from_chars(start, end, number);
        if (fault != std::errc() || stop != end) {
            return false;
        }
        out = number;
        return true;
    }

    // Returns where the run of digits ends and leaves at_ alone.
    const char* digits(const char* p) const {
        while (p != end_ && isDigit(*p)) {
            ++p;
        }
        return p;
    }

    const char* at_;
    const char* end_;
};

} // namespace

std::optional<nlohmann::json> readPlainJson(std::string_view text) {
    nlohmann::json document;
    if (!Reader(text).document(document)) {
        return std::nullopt;
    }
    return document;
}

} // namespace hb
