#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace hb {

// A quick reader for the JSON the game's data files hold: the same document the general parser
// makes, several times faster. It gives up (nothing) on anything else: broken syntax, nesting
// deeper than maxJsonDepth, a key given twice, a number a double cannot hold; the
// general parser then reads the text and places its faults.
std::optional<nlohmann::json> readPlainJson(std::string_view text);

} // namespace hb
