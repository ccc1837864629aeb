// The quick reader must make exactly the general parser's document, down to each number's type and
// bits, and give up on whatever it does not read the same way.
#include "platform/scene/internal/PlainJson.hpp"

#include "platform/scene/JsonFile.hpp"

#include <bit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace hb::test {
namespace {

std::string typeOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? "unsigned" : "signed";
    }
    return value.type_name();
}

// Where two documents first differ ("" when they are the same tree), types and bits included: the
// library's own == takes 1 and 1.0 as equal.
std::string firstDifference(const nlohmann::json& a, const nlohmann::json& b, const std::string& where) {
    if (a.type() != b.type()) {
        return where + ": " + a.dump() + " (" + typeOf(a) + ") against " + b.dump() + " (" + typeOf(b) + ")";
    }
    if (a.is_number_float()) {
        return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>())
                   ? ""
                   : where + ": " + a.dump() + " against " + b.dump();
    }
    if (a.is_array() || a.is_object()) {
        if (a.size() != b.size()) {
            return where + ": " + std::to_string(a.size()) + " against " + std::to_string(b.size()) +
                   " items";
        }
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (a.is_object() && x.key() != y.key()) {
                return where + ": key " + x.key() + " against " + y.key();
            }
            const std::string inner = firstDifference(*x, *y, where + "/" + (a.is_object() ? x.key() : "[]"));
            if (!inner.empty()) {
                return inner;
            }
        }
        return "";
    }
    return a == b ? "" : where + ": " + a.dump() + " against " + b.dump();
}

TEST(PlainJson, ReadsAsTheGeneralParserDoes) {
    const std::string texts[] = {
        R"({"name": "Crate", "children": [{"a": [1, 2.5, -3]}, {}], "empty": [], "on": true, "off": false, "none": null})",
        " \t\r\n[ 1 , 2 ]\n ",
        // whole numbers are unsigned, negative ones signed, too large ones doubles
        "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, "
        "-9223372036854775809]",
        "[0.0, -0.0, 0.1, 1e2, 1E-2, -2.5e+3, 123456789012345678901234567890, 1.7976931348623157e308, "
        "21.416]",
        // escapes and text beyond ASCII, written out and escaped
        R"(["a\"b\\c\/d", "\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000", "é€😀", ""])",
        R"({"": 1, "b": {"c": {"d": [[[]]]}}})",
    };
    for (const std::string& text : texts) {
        const std::optional<nlohmann::json> quick = readPlainJson(text);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_EQ(firstDifference(*quick, nlohmann::json::parse(text), "document"), "") << text;
    }
}

TEST(PlainJson, GivesUpOnWhatItDoesNotReadTheSameWay) {
    const std::string texts[] = {
        "",
        " ",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "[1,]",
        "[1 2]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "tru",
        "nul",
        "[1] x",
        "\"open",
        "\"\x01\"",
        "'a'",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\udc00\"",
        "\"\\ud800x\"",
        // malformed UTF-8: a lone continuation, an overlong form, a surrogate, beyond U+10FFFF, cut short
        "\"\x80\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        // valid, but left to the general parser: a key twice, numbers beyond a double's range
        "{\"a\": 1, \"a\": 2}",
        "[1e400]",
        "[1e-400]",
        std::string(maxJsonDepth + 1, '[') + std::string(maxJsonDepth + 1, ']'),
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(readPlainJson(text).has_value()) << text;
    }
    EXPECT_TRUE(readPlainJson(std::string(maxJsonDepth, '[') + std::string(maxJsonDepth, ']')).has_value());
}

// A key given twice still reads as the general parser reads it (the later one holds).
TEST(PlainJson, WhatItGivesUpOnStillParses) {
    std::string error;
    const auto document = parseJson(R"({"a": 1, "a": 2, "b": "\u00e9"})", "t.json", error);
    ASSERT_TRUE(document.has_value()) << error;
    EXPECT_EQ((*document)["a"], 2);
}

TEST(PlainJson, ReadsEveryDataFileAsTheGeneralParserDoes) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HB_SOURCE_DIR "/assets")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::optional<nlohmann::json> quick = readPlainJson(text.str());
        ASSERT_TRUE(quick.has_value()) << entry.path();
        EXPECT_EQ(firstDifference(*quick, nlohmann::json::parse(text.str()), "document"), "") << entry.path();
    }
}

} // namespace
} // namespace hb::test
