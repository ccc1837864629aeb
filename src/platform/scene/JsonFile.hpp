#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace hb {

// Reads a JSON file; nothing when it cannot be read or is not valid JSON, with one line naming the
// file and the place in `error`.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error);

} // namespace hb
