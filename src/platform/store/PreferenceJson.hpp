#pragma once

#include <nlohmann/json.hpp>

namespace hb {

class PreferenceStore;

// The store as one JSON object, key to value: ints as integers, floats as numbers with a point
// (in their shortest decimal form, 0.1f gives 0.1), strings as strings. A key or text that is not
// valid UTF-8 (a damaged store) shows U+FFFD for its bad bytes, with a warning naming the key.
nlohmann::json preferencesToJson(const PreferenceStore& store);

} // namespace hb
