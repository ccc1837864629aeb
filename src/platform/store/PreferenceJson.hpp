#pragma once

#include <nlohmann/json.hpp>

namespace hb {

class PreferenceStore;

// The store as one JSON object, key to value: ints as integers, floats as numbers with a point
// (in their shortest decimal form, 0.1f gives 0.1), strings as strings.
nlohmann::json preferencesToJson(const PreferenceStore& store);

} // namespace hb
