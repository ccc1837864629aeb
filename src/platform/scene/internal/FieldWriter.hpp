#pragma once

#include "platform/core/FieldInfo.hpp"

#include <nlohmann/json.hpp>

namespace hb {

// The JSON form of a value, as a data file would hold it: for the developer overlay and for tools.
// Resource templates are written by path; other referenced objects as {"ref": their name}, which
// is for display only (a data file names objects by id).
nlohmann::json writeValue(const FieldCodec& codec, const void* value);
// Every field of an owner, by name.
nlohmann::json writeFields(const std::vector<const FieldInfo*>& fields, const void* owner);

} // namespace hb
