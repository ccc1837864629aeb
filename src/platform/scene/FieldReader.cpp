/*
 * Turns JSON values into C++ fields through type-erased codecs, throwing DataError with the path
 * of the fault when a value does not fit. readFields matches the keys of an object to declared
 * fields and hands each value to readValue, which switches on the codec's kind; lists and records
 * call back into these two, so the path in `where` grows with the nesting. Names of objects,
 * resources and assets go through the resolver passed down all the way. A throw leaves the fields
 * read before it already set, so the owner may then be half filled.
 */
#include "platform/scene/FieldReader.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/NumberFormat.hpp"
#include "platform/scene/DataError.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace hb {
namespace {
std::string text(double number) {
    return format::general(static_cast<float>(number));
}

// Fixed form without decimals, so a 64-bit limit prints as plain digits and not with an exponent.
// The longest, -9223372036854775808, takes 20 of the 32 characters; to_chars writes no closing
// zero, so the string is cut at printed.ptr.
std::string wholeText(double number) {
    char digits[32];
    const auto printed = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, 0);
    return std::string(digits, printed.ptr);
}

// Checks run from the general to the particular: JSON type, wholeness, the limits of the C++ type,
// then the range of the declaration. With a null `declaration` only the codec's own limits count.
double readNumber(const FieldCodec& codec, const nlohmann::json& json, const std::string& where,
                  const FieldInfo* declaration) {
    if (!json.is_number()) {
        throw DataError(where,
                        codec.kind == FieldKind::Int ? "expected a whole number" : "expected a number");
    }
    const double number = json.get<double>();
    // Wholeness is judged by value and not by spelling: 3.0 passes for an integer field, 3.5 does
    // not.
    if (codec.kind == FieldKind::Int && std::floor(number) != number) {
        throw DataError(where, "expected a whole number");
    }
    // maxValue + 1: the largest 64-bit integer rounds up to 2^63 as a double, which does not fit.
    if (codec.kind == FieldKind::Int && (number < codec.minValue || number >= codec.maxValue + 1.0)) {
        throw DataError(where, "expected a whole number from " + wholeText(codec.minValue) + " to " +
                                   wholeText(codec.maxValue));
    }
    if (codec.kind == FieldKind::Float && (number < codec.minValue || number > codec.maxValue)) {
        throw DataError(where,
                        "expected a number from " + text(codec.minValue) + " to " + text(codec.maxValue));
    }
    // readList passes the list's declaration on to its elements, so a range declared on a list
    // field bounds each number in it. Both ends of the range are allowed.
    if (declaration != nullptr && declaration->hasRange &&
        (number < declaration->min || number > declaration->max)) {
        throw DataError(where,
                        "expected a number from " + text(declaration->min) + " to " + text(declaration->max));
    }
    return number;
}

void readFloats(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where) {
    const bool colour = codec.kind == FieldKind::Color;
    const std::size_t count = json.is_array() ? json.size() : 0;
    // A vector needs exactly as many numbers as its width; a colour may leave out its alpha.
    const bool sizeFits =
        colour ? (count == 3 || count == 4) : count == static_cast<std::size_t>(codec.width);
    bool numbers = sizeFits;
    // The size limit keeps the narrowing to float below from overflowing: 1e39 is a valid double
    // but is refused here. The loop stops at the first bad element.
    for (std::size_t i = 0; numbers && i < count; ++i) {
        numbers = json[i].is_number() && std::abs(json[i].get<double>()) <= std::numeric_limits<float>::max();
    }
    if (!numbers) {
        // Indexed by codec.width, so the first two entries only pad the table. It and `floats`
        // have room for widths up to 4.
        static const char* vectors[] = {"", "", "expected [x, y]", "expected [x, y, z]",
                                        "expected [x, y, z, w]"};
        throw DataError(where, colour ? "expected a colour [r, g, b] or [r, g, b, a]" : vectors[codec.width]);
    }
    // The last slot starts at 1 so that a colour without alpha is opaque: [0.2, 0.4, 0.6] is
    // stored as 0.2, 0.4, 0.6, 1.
    float floats[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < count; ++i) {
        floats[i] = json[i].get<float>();
    }
    codec.setFloats(value, floats);
}

// Names must match exactly, including case. A value that is not a string falls through to the same
// error as an unknown name, which lists the accepted names.
void readEnum(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where) {
    if (json.is_string()) {
        for (const auto& entry : *codec.enumNames) {
            if (entry.name == json.get_ref<const std::string&>()) {
                codec.setNumber(value, static_cast<double>(entry.value));
                return;
            }
        }
    }
    std::string names;
    for (const auto& entry : *codec.enumNames) {
        names += (names.empty() ? "" : ", ") + entry.name;
    }
    throw DataError(where, "expected one of " + names);
}

void readList(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where,
              ReferenceResolver* resolver, const FieldInfo* declaration) {
    if (!json.is_array()) {
        throw DataError(where, "expected an array");
    }
    // Elements are written in place through codec.at, so the list needs its final size first. An
    // empty array resizes it to zero.
    codec.resize(value, json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        readValue(*codec.element, codec.at(value, i), json[i], where + "[" + std::to_string(i) + "]",
                  resolver, declaration);
    }
}

// Called only once there is a name to look up, so a null reference or an empty asset path is
// accepted even in files read without a resolver.
ReferenceResolver& requireResolver(ReferenceResolver* resolver, const std::string& where) {
    if (resolver == nullptr) {
        throw DataError(where, "references cannot be used in this file");
    }
    return *resolver;
}

// The object must hold "ref" and nothing else, so an extra key is refused, not ignored. The
// contains test has to come before json["ref"], because reading a missing key of a const object is
// undefined in the library.
bool isObjectRef(const nlohmann::json& json) {
    return json.is_object() && json.size() == 1 && json.contains("ref") && json["ref"].is_string();
}

void readReference(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where,
                   ReferenceResolver* resolver) {
    if (json.is_null()) {
        codec.setRef(value, nullptr);
        return;
    }
    if (codec.kind == FieldKind::ObjectRef && json.is_string()) {
        const GameObject& resource =
            requireResolver(resolver, where).resource(json.get<std::string>(), where);
        // The field points at the resource template itself, not at a copy. The cast is needed
        // because the resolver hands templates out as const.
        codec.setRef(value, const_cast<GameObject*>(&resource));
        return;
    }
    if (!isObjectRef(json)) {
        throw DataError(where, codec.kind == FieldKind::ObjectRef
                                   ? "expected null, {\"ref\": \"id\"} or a resource path"
                                   : "expected null or {\"ref\": \"id\"}");
    }
    const std::string& ref = json["ref"].get_ref<const std::string&>();
    GameObject& target = requireResolver(resolver, where).object(ref, where);
    // What setRef receives depends on the kind: the GameObject for object and transform fields,
    // the component for component fields.
    if (codec.kind != FieldKind::ComponentRef) {
        codec.setRef(value, &target);
        return;
    }
    const TypeInfo& wanted = codec.componentType();
    // The first component that is of the wanted type or derives from it wins, in the object's own
    // order.
    for (const auto& component : target.components()) {
        if (component->type().isA(wanted)) {
            codec.setRef(value, component.get());
            return;
        }
    }
    throw DataError(where, "\"" + ref + "\" has no " + wanted.name + " component");
}

// Null and "" both store an empty path. Any other path is checked before it is stored, so the
// field keeps its old value when the check throws.
void readAsset(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where,
               ReferenceResolver* resolver) {
    if (!json.is_null() && !json.is_string()) {
        throw DataError(where, "expected an asset path");
    }
    std::string path = json.is_string() ? json.get<std::string>() : std::string();
    if (!path.empty()) {
        requireResolver(resolver, where).checkAsset(path, where);
    }
    *codec.assetPath(value) = std::move(path);
}
} // namespace

// `value` must point at an object of the type the codec describes; it is a bare pointer, so the
// casts below cannot check it.
void readValue(const FieldCodec& codec, void* value, const nlohmann::json& json, const std::string& where,
               ReferenceResolver* resolver, const FieldInfo* declaration) {
    switch (codec.kind) {
    case FieldKind::Bool:
        if (!json.is_boolean()) {
            throw DataError(where, "expected true or false");
        }
        *static_cast<bool*>(value) = json.get<bool>();
        return;
    case FieldKind::Int:
    case FieldKind::Float:
        codec.setNumber(value, readNumber(codec, json, where, declaration));
        return;
    case FieldKind::String:
        if (!json.is_string()) {
            throw DataError(where, "expected a string");
        }
        *static_cast<std::string*>(value) = json.get<std::string>();
        return;
    case FieldKind::Vector:
    case FieldKind::Color:
        readFloats(codec, value, json, where);
        return;
    case FieldKind::Enum:
        readEnum(codec, value, json, where);
        return;
    case FieldKind::List:
        readList(codec, value, json, where, resolver, declaration);
        return;
    case FieldKind::Record: {
        std::vector<const FieldInfo*> fields;
        for (const auto& f : *codec.recordFields) {
            fields.push_back(&f);
        }
        // The empty owner name makes an unknown key read "unknown field" alone, as a record gives
        // no type name here.
        readFields(fields, value, json, where, resolver, "");
        return;
    }
    case FieldKind::ObjectRef:
    case FieldKind::TransformRef:
    case FieldKind::ComponentRef:
        readReference(codec, value, json, where, resolver);
        return;
    case FieldKind::Asset:
        readAsset(codec, value, json, where, resolver);
        return;
    }
}

// Fields that the JSON does not name keep their values, which lets an override change just a few
// of them. Fields are set in the order the JSON object yields its keys, not in the order they are
// declared.
void readFields(const std::vector<const FieldInfo*>& fields, void* owner, const nlohmann::json& json,
                const std::string& where, ReferenceResolver* resolver, const std::string& ownerName,
                std::initializer_list<std::string_view> skip) {
    if (!json.is_object()) {
        throw DataError(where, "expected an object");
    }
    for (const auto& [key, value] : json.items()) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) {
            continue;
        }
        // At the top of a file `where` is empty and the key stands alone; deeper down,
        // "objects[0].components[1]" and "mass" give "objects[0].components[1].mass".
        const std::string at = where.empty() ? key : where + "." + key;
        auto found = std::find_if(fields.begin(), fields.end(),
                                  [&name = key](const FieldInfo* f) { return f->name == name; });
        if (found == fields.end()) {
            throw DataError(at, ownerName.empty() ? "unknown field" : "unknown field of " + ownerName);
        }
        readValue(*(*found)->codec, (*found)->valueIn(owner), value, at, resolver, *found);
    }
}

} // namespace hb
