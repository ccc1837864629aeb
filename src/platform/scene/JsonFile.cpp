/*
 * Reads JSON from text or a file and reports a failure as one message instead of an exception.
 * parseJson returns what readPlainJson gives, if anything; otherwise findFault looks for the
 * faults it can place itself, and the library's parser does the rest. readJsonFile loads the bytes
 * and passes them on under the file's path.
 */
#include "platform/scene/JsonFile.hpp"

#include "platform/scene/internal/PlainJson.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace hb {
namespace {
// `byte` counts from 1, as the library's errors do.
std::string lineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

struct TextFault {
    std::size_t byte = 0; // from 1; 0 when the text has no fault
    std::string what;
};

// The faults the library would throw on without a place: nesting deeper than maxJsonDepth and a
// number outside double range (1e400). Broken syntax is left to the parser.
TextFault findFault(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                // Brackets and digits inside strings must not count.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth) {
                return {i + 1, "nested deeper than " + std::to_string(maxJsonDepth) + " levels"};
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t start = i;
            // Takes any run of number characters, valid or not; strtod reads the part that makes
            // sense and the parser judges the syntax.
            while (i + 1 < text.size() && std::strchr("0123456789+-.eE", text[i + 1]) != nullptr) {
                ++i;
            }
            const std::string number = text.substr(start, i - start + 1);
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                return {start + 1, "the number " + number + " is outside the range of a double"};
            }
        }
    }
    return {};
}
} // namespace

std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& source,
                                        std::string& error) {
    // An empty answer is not an error yet; the text then goes through the full checks below.
    if (auto plain = readPlainJson(text)) {
        return plain;
    }
    if (const TextFault fault = findFault(text); fault.byte != 0) {
        error = source + ": " + lineAndColumn(text, fault.byte) + ": " + fault.what;
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = source + ": " + lineAndColumn(text, e.byte) + ": broken JSON";
    } catch (const nlohmann::json::exception& e) {
        // Other library exceptions carry no byte position, so the message has no line or column.
        error = source + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error) {
    // Binary mode keeps the bytes as stored, so reported positions match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.generic_string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parseJson(buffer.str(), file.generic_string(), error);
}

} // namespace hb
