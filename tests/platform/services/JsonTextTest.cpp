/*
 * Both tests are tables that pair an input with the exact text an appender must add to an empty
 * string. nlohmann::json then judges the result: strings must be accepted as JSON and finite
 * numbers must parse back to the same double.
 */
#include "platform/services/internal/JsonText.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

TEST(JsonText, StringsAreQuotedEscapedAndMadeUtf8) {
    struct Case {
        std::string_view text;
        std::string_view json;
    };
    // Each invalid byte becomes its own U+FFFD (EF BF BD), so C0 AF gives two and the three
    // surrogate bytes give three. The NUL case passes its length, as a bare literal would end
    // there.
    const Case cases[] = {
        {"Install", "\"Install\""},
        {"a \"quoted\" \\ text", "\"a \\\"quoted\\\" \\\\ text\""},
        {"tab\tline\nfeed\f\b\r", "\"tab\\tline\\nfeed\\f\\b\\r\""},
        {std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"Straße ✓ 🚚", "\"Straße ✓ 🚚\""},
        {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
        {"stray \x80 byte", "\"stray \xEF\xBF\xBD byte\""},
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        std::string out;
        appendJsonString(out, c.text);
        EXPECT_EQ(out, c.json) << c.text;
        EXPECT_TRUE(nlohmann::json::accept(out)) << out;
    }
}

TEST(JsonText, NumbersReadBackTheSame) {
    struct Case {
        double value;
        std::string_view json;
    };
    // JSON has no NaN or infinity, hence null.
    const Case cases[] = {
        {0.25, "0.25"},
        {5.0, "5.0"},
        {0.0, "0.0"},
        {-3.5, "-3.5"},
        {1e-7, "1e-07"},
        {110.65000164881349, "110.65000164881349"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        std::string out;
        appendJsonNumber(out, c.value);
        EXPECT_EQ(out, c.json);
        // Reading null as a double would throw.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(nlohmann::json::parse(out).get<double>(), c.value);
        }
    }
}

} // namespace
} // namespace hb::test
