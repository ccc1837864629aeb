/*
 * Copies field values between two owners of the same type, steered by the codec of each field
 * rather than by C++ types. Lists and records recurse down to plain values. References are looked
 * up in the copy map on the way, so the map has to be complete before the first field is copied.
 */
#include "platform/scene/internal/FieldCopier.hpp"

namespace hb {

void copyValue(const FieldCodec& codec, const void* from, void* to, const CopyMap& copies) {
    switch (codec.kind) {
    case FieldKind::Bool:
        *static_cast<bool*>(to) = *static_cast<const bool*>(from);
        return;
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Enum:
        codec.setNumber(to, codec.getNumber(from));
        return;
    case FieldKind::String:
        *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
        return;
    case FieldKind::Vector:
    case FieldKind::Color: {
        float floats[4];
        codec.getFloats(from, floats);
        codec.setFloats(to, floats);
        return;
    }
    case FieldKind::List: {
        const std::size_t count = codec.size(from);
        // The target gets its length first, because the loop then writes into existing elements by
        // index.
        codec.resize(to, count);
        for (std::size_t i = 0; i < count; ++i) {
            copyValue(*codec.element, codec.at(const_cast<void*>(from), i), codec.at(to, i), copies);
        }
        return;
    }
    case FieldKind::Record:
        for (const auto& field : *codec.recordFields) {
            copyValue(*field.codec, field.valueIn(from), field.valueIn(to), copies);
        }
        return;
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef: {
        Object* target = codec.getRef(from);
        // With A mapped to A2, a field pointing at A receives A2, while one pointing at an
        // unmapped B keeps B. Null has no entry in the cloner's map and so stays null.
        auto copy = copies.find(target);
        codec.setRef(to, copy != copies.end() ? copy->second : target);
        return;
    }
    case FieldKind::Asset:
        *codec.assetPath(to) = *codec.assetPath(const_cast<void*>(from));
        return;
    }
}

void copyFields(const std::vector<const FieldInfo*>& fields, const void* from, void* to,
                const CopyMap& copies) {
    for (const FieldInfo* field : fields) {
        copyValue(*field->codec, field->valueIn(from), field->valueIn(to), copies);
    }
}

} // namespace hb
