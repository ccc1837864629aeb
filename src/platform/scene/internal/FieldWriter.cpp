/*
 * Turns live field values into JSON by walking their codecs. writeFields starts at an owner and
 * calls writeValue for each field, which calls itself for list elements and record members.
 * References end the walk: they become a path, a name or null and are not followed, so objects
 * that refer to each other cause no endless recursion.
 */
#include "platform/scene/internal/FieldWriter.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/Resources.hpp"

namespace hb {
namespace {
nlohmann::json writeReference(const FieldCodec& codec, const void* value) {
    Object* target = codec.getRef(value);
    if (target == nullptr) {
        return nullptr;
    }
    // Whatever is not a GameObject is taken for a Behaviour and stands for the object carrying it,
    // so a reference to a component and one to its object give the same JSON.
    auto* object = dynamic_cast<GameObject*>(target);
    if (object == nullptr) {
        object = &static_cast<Behaviour*>(target)->gameObject();
    }
    if (Resources::exists()) {
        if (std::string path = Resources::current().pathOf(*object); !path.empty()) {
            return path;
        }
    }
    return {{"ref", object->name()}};
}
} // namespace

nlohmann::json writeValue(const FieldCodec& codec, const void* value) {
    switch (codec.kind) {
    case FieldKind::Bool:
        return *static_cast<const bool*>(value);
    case FieldKind::Int:
        return static_cast<std::int64_t>(codec.getNumber(value));
    case FieldKind::Float:
        return codec.getNumber(value);
    case FieldKind::String:
        return *static_cast<const std::string*>(value);
    case FieldKind::Vector:
    case FieldKind::Color: {
        float floats[4];
        codec.getFloats(value, floats);
        // Only the first width slots are filled in the result: width 3 gives an array of three
        // numbers. The width must not exceed the four slots.
        return std::vector<float>(floats, floats + codec.width);
    }
    case FieldKind::Enum: {
        const auto number = static_cast<std::int64_t>(codec.getNumber(value));
        // The first name with this value wins if several share it. A value without a name is
        // written as its number.
        for (const auto& entry : *codec.enumNames) {
            if (entry.value == number) {
                return entry.name;
            }
        }
        return number;
    }
    case FieldKind::List: {
        // Made an array up front, so an empty list is written as [] and not as null.
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < codec.size(value); ++i) {
            list.push_back(writeValue(*codec.element, codec.at(const_cast<void*>(value), i)));
        }
        return list;
    }
    case FieldKind::Record: {
        nlohmann::json record = nlohmann::json::object();
        for (const auto& field : *codec.recordFields) {
            record[field.name] = writeValue(*field.codec, field.valueIn(value));
        }
        return record;
    }
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
        return writeReference(codec, value);
    case FieldKind::Asset:
        return *codec.assetPath(const_cast<void*>(value));
    }
    return nullptr;
}

nlohmann::json writeFields(const std::vector<const FieldInfo*>& fields, const void* owner) {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo* field : fields) {
        out[field->name] = writeValue(*field->codec, field->valueIn(owner));
    }
    return out;
}

} // namespace hb
