#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace hb {

// Deeper JSON than this is refused before it is parsed: copying or printing a document recurses once
// per level, and no data file of the game comes near it.
inline constexpr int maxJsonDepth = 1000;

// Parses JSON text; nothing when it is not valid JSON, nests deeper than maxJsonDepth or holds a
// number outside double range, with one line naming `source` and the place in `error`.
std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& source,
                                        std::string& error);

// Reads a JSON file as parseJson does; also nothing when it cannot be read.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);

} // namespace hb
