#pragma once

#include "platform/core/FieldInfo.hpp"

#include <unordered_map>

namespace hb {

// Originals and their copies, so that references inside a copied tree point into the copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// Copies a value from one owner to another of the same type; a reference to an object in `copies`
// is redirected to its copy, any other reference is kept.
void copyValue(const FieldCodec& codec, const void* from, void* to, const CopyMap& copies);
void copyFields(const std::vector<const FieldInfo*>& fields, const void* from, void* to,
                const CopyMap& copies);

} // namespace hb
