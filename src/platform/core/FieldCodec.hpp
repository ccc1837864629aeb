/*
 * Describes each supported member type by a table of plain function pointers that read and write a
 * value through void*. codecOf keeps one static table per type, and makeCodec fills it by picking
 * a branch at compile time. Tables nest: a list points to the codec of its element, a record to
 * its list of fields. Users must look at kind first, because the pointers that do not apply to a
 * kind stay null. The void* must point to exactly the type the codec was made for, as nothing
 * checks it.
 */
#pragma once

#include "platform/core/AssetRef.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Quantity.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace hb {

class Behaviour;
class GameObject;
class Transform;
class TypeInfo;
struct FieldInfo;

// Decides which members of a FieldCodec are filled in, so a new kind needs a branch in makeCodec
// as well as handling wherever kinds are told apart.
enum class FieldKind {
    Bool,
    Int,
    Float, // also a Quantity: its value, in its unit
    String,
    Vector,       // glm::vec2/3/4
    Color,        // hb::Color
    Enum,         // stored by name
    List,         // std::vector of any field kind
    Record,       // a plain struct with its own field declarations
    ObjectRef,    // Handle<GameObject>: an object of the same file, or a template by resource path
    TransformRef, // Handle<Transform>
    ComponentRef, // Handle<SomeBehaviour>
    Asset,        // AssetRef<Kind>: a file path resolved by the subsystem that owns the kind
};

// How to reach the value of one C++ member type through an untyped pointer. One codec exists per
// type (codecOf<M>()); loading, copying and the developer overlay work on codecs only, so they need
// no template code per field.
struct FieldCodec {
    FieldKind kind = FieldKind::Bool;
    // Int: the limits of the C++ type.
    double minValue = 0;
    // Float fields and quantities set both limits too, to the lowest and highest finite value of
    // the stored type.
    double maxValue = 0;
    // Vector: float count (2..4); Color: 4.
    int width = 0;
    // A Quantity's unit symbol; null for a plain number.
    const char* unitSymbol = nullptr;
    // Int, Float, Enum (the enumerator's underlying value).
    double (*getNumber)(const void* value) = nullptr;
    // A plain cast without a range check, so the caller must first bring the number into the range
    // of the type. A fraction is cut off for an Int: 3.7 is stored as 3.
    void (*setNumber)(void* value, double number) = nullptr;
    // Vector, Color.
    void (*getFloats)(const void* value, float* out) = nullptr;
    // No count is passed: both float arrays must have room for width values.
    void (*setFloats)(void* value, const float* in) = nullptr;
    // Enum.
    const EnumNames* enumNames = nullptr;
    // List.
    const FieldCodec* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    // Keeps the elements below count; added ones are value-initialised, so numbers start at 0.
    void (*resize)(void* list, std::size_t count) = nullptr;
    // The index is not checked. The pointer goes stale when a resize reallocates the vector or
    // removes the element.
    void* (*at)(void* list, std::size_t index) = nullptr;
    // Record.
    const std::vector<FieldInfo>* recordFields = nullptr;
    // References: the object (GameObject or component) a handle refers to; set refuses (false) an
    // object of the wrong kind.
    Object* (*getRef)(const void* handle) = nullptr;
    bool (*setRef)(void* handle, Object* target) = nullptr;
    // Held as a function, so that building the codec does not itself call staticType().
    const TypeInfo& (*componentType)() = nullptr; // ComponentRef
    // Asset.
    std::string* (*assetPath)(void* value) = nullptr;
};

// Bool and String values are reached directly (bool*, std::string*).
template <class M>
const FieldCodec& codecOf();

namespace detail {
// A transform handle holds a Transform*, but references are exchanged as Object*; these two
// convert between them.
Object* objectOfTransform(Transform* transform);
Transform* transformOfObject(Object* object);

// Each trait here is false for a general type; the partial specialisation matches the one template
// it looks for and, where makeCodec needs it, exposes the template's argument.
template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class M>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <class M>
struct IsQuantity : std::false_type {};
template <class U>
struct IsQuantity<Quantity<U>> : std::true_type {};

template <class M>
struct IsAssetRef : std::false_type {};
template <class K>
struct IsAssetRef<AssetRef<K>> : std::true_type {};

// Holds when &R::describe names one accessible member; an overloaded describe would be ambiguous
// and not match.
template <class R>
concept DescribedRecord = requires {
    &R::describe;
};

// Declared ahead for makeCodec; a reference to the vector is enough while FieldInfo is still an
// incomplete type.
template <class R>
const std::vector<FieldInfo>& recordFieldsOf();

// The order of the tests matters: bool also counts as an integral type, so it must come first.
// Branches not taken are not instantiated, so expressions such as M::Unit::symbol need to compile
// only for the types that reach them.
template <class M>
FieldCodec makeCodec() {
    FieldCodec c;
    if constexpr (std::is_same_v<M, bool>) {
        c.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<M>) {
        c.kind = FieldKind::Int;
        c.minValue = static_cast<double>(std::numeric_limits<M>::lowest());
        c.maxValue = static_cast<double>(std::numeric_limits<M>::max());
        // Captures nothing, so it converts to a plain function pointer; M is fixed at compile
        // time.
        c.getNumber = [](const void* v) { return static_cast<double>(*static_cast<const M*>(v)); };
        c.setNumber = [](void* v, double n) { *static_cast<M*>(v) = static_cast<M>(n); };
    } else if constexpr (std::is_floating_point_v<M>) {
        c.kind = FieldKind::Float;
        // lowest() rather than min(), which for floating-point types is the smallest positive
        // normal value.
        c.minValue = static_cast<double>(std::numeric_limits<M>::lowest());
        c.maxValue = static_cast<double>(std::numeric_limits<M>::max());
        c.getNumber = [](const void* v) { return static_cast<double>(*static_cast<const M*>(v)); };
        c.setNumber = [](void* v, double n) { *static_cast<M*>(v) = static_cast<M>(n); };
    } else if constexpr (IsQuantity<M>::value) {
        c.kind = FieldKind::Float;
        c.minValue = static_cast<double>(std::numeric_limits<float>::lowest());
        c.maxValue = static_cast<double>(std::numeric_limits<float>::max());
        c.unitSymbol = M::Unit::symbol;
        c.getNumber = [](const void* v) { return static_cast<double>(static_cast<const M*>(v)->value); };
        c.setNumber = [](void* v, double n) { static_cast<M*>(v)->value = static_cast<float>(n); };
    } else if constexpr (std::is_same_v<M, std::string>) {
        c.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>) {
        c.kind = FieldKind::Vector;
        c.width = M::length();
        c.getFloats = [](const void* v, float* out) {
            const M& m = *static_cast<const M*>(v);
            for (int i = 0; i < M::length(); ++i) {
                out[i] = m[i];
            }
        };
        c.setFloats = [](void* v, const float* in) {
            M& m = *static_cast<M*>(v);
            for (int i = 0; i < M::length(); ++i) {
                m[i] = in[i];
            }
        };
    } else if constexpr (std::is_same_v<M, Color>) {
        c.kind = FieldKind::Color;
        c.width = 4;
        c.getFloats = [](const void* v, float* out) {
            const Color& m = *static_cast<const Color*>(v);
            // Copied by name, which fixes the order r, g, b, a whatever the layout of Color.
            out[0] = m.r;
            out[1] = m.g;
            out[2] = m.b;
            out[3] = m.a;
        };
        c.setFloats = [](void* v, const float* in) {
            *static_cast<Color*>(v) = {in[0], in[1], in[2], in[3]};
        };
    } else if constexpr (std::is_enum_v<M>) {
        static_assert(HasEnumNames<M>, "declare the enumerator names with HB_ENUM_NAMES next to the enum");
        using U = std::underlying_type_t<M>;
        c.kind = FieldKind::Enum;
        c.enumNames = &enumNamesOf<M>();
        c.getNumber = [](const void* v) {
            return static_cast<double>(static_cast<U>(*static_cast<const M*>(v)));
        };
        c.setNumber = [](void* v, double n) { *static_cast<M*>(v) = static_cast<M>(static_cast<U>(n)); };
    } else if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        // std::vector<bool> packs its elements into bits, so at() could not return a pointer to
        // one.
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be a field; use std::vector<char>");
        c.kind = FieldKind::List;
        // Builds the element's codec first if needed, so nested vectors work: a list of lists of
        // int ends at the codec of int.
        c.element = &codecOf<E>();
        c.size = [](const void* l) { return static_cast<const M*>(l)->size(); };
        c.resize = [](void* l, std::size_t n) { static_cast<M*>(l)->resize(n); };
        c.at = [](void* l, std::size_t i) -> void* { return &(*static_cast<M*>(l))[i]; };
    } else if constexpr (IsHandle<M>::value) {
        using T = typename IsHandle<M>::Target;
        c.getRef = [](const void* h) -> Object* {
            if constexpr (std::is_same_v<T, Transform>) {
                return objectOfTransform(static_cast<const M*>(h)->get());
            } else {
                return static_cast<const M*>(h)->get();
            }
        };
        c.setRef = [](void* h, Object* target) {
            M& handle = *static_cast<M*>(h);
            if constexpr (std::is_same_v<T, Transform>) {
                // The handle is assigned even when the target is refused. A null target counts as
                // success and clears the reference; an object that yields no transform returns
                // false.
                handle = transformOfObject(target);
                return target == nullptr || handle.get() != nullptr;
            } else {
                // Null for an object of another type as well as for a null target, so the return
                // value tests target to tell a refusal from a deliberate clearing.
                T* typed = dynamic_cast<T*>(target);
                handle = typed;
                return target == nullptr || typed != nullptr;
            }
        };
        if constexpr (std::is_same_v<T, GameObject>) {
            c.kind = FieldKind::ObjectRef;
        } else if constexpr (std::is_same_v<T, Transform>) {
            c.kind = FieldKind::TransformRef;
        } else {
            c.kind = FieldKind::ComponentRef;
            // Every handle target other than GameObject and Transform lands here and must offer
            // staticType().
            c.componentType = []() -> const TypeInfo& { return T::staticType(); };
        }
    } else if constexpr (IsAssetRef<M>::value) {
        c.kind = FieldKind::Asset;
        // Gives the address of the path itself, so it can be read and replaced in place.
        c.assetPath = [](void* v) { return &static_cast<M*>(v)->path; };
    } else if constexpr (DescribedRecord<M>) {
        c.kind = FieldKind::Record;
        c.recordFields = &recordFieldsOf<M>();
    } else {
        // The condition depends on M, so it fails only when a type reaches this branch, not when
        // the template is parsed.
        static_assert(sizeof(M) == 0, "this member type cannot be a field (see platform/core/FieldInfo.hpp)");
    }
    return c;
}
} // namespace detail

template <class M>
const FieldCodec& codecOf() {
    // Initialised once, on first use, and never moved, so other codecs can keep its address.
    static const FieldCodec codec = detail::makeCodec<M>();
    return codec;
}

} // namespace hb
