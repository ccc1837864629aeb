#pragma once

#include "platform/core/FieldInfo.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace hb {

class GameObject;

// What reading a field needs from the file being loaded: its objects, resource templates and asset
// files. Each call throws DataError(where, ...) when the name resolves to nothing.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // {"ref": "id"} or {"ref": "id/child/path"}.
    virtual GameObject& object(const std::string& ref, const std::string& where) = 0;
    virtual const GameObject& resource(const std::string& path, const std::string& where) = 0;
    virtual void checkAsset(const std::string& path, const std::string& where) = 0;
};

// Sets a value from its JSON form; throws DataError naming `where` when the JSON does not fit.
// A null resolver refuses references (files without objects, such as the project settings).
void readValue(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where,
               ReferenceResolver* resolver, const FieldInfo* declaration = nullptr);
// Sets the fields named in a JSON object; keys in `skip` are not fields; `owner` names the type in
// the message of an unknown field.
void readFields(const std::vector<const FieldInfo*>& fields, void* owner, const nlohmann::json& json,
                const std::string& where, ReferenceResolver* resolver, const std::string& ownerName,
                std::initializer_list<std::string_view> skip = {});

} // namespace hb
