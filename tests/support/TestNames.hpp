#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace hb::test {

// A parameter's text as a test name: letters and digits, the rest underscores ("Man TGX" → Man_TGX).
inline std::string testName(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return text;
}

} // namespace hb::test
