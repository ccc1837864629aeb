#pragma once

// Serialised fields: each behaviour type declares its fields once, next to its class, in the body
// of HB_DEFINE_BEHAVIOUR; data loading, instantiation and the developer overlay all use that list.
//
//   HB_DEFINE_BEHAVIOUR(TruckController) {
//       type.field("motorPower", &TruckController::motorPower).range(0, 5000).unit("N·m");
//       type.field("wheels", &TruckController::wheels);
//   }
//
// The member keeps its in-class default; the overlay reads defaults from a default-constructed object
// (TypeInfo::defaults()). A field name is the key in the data file. Member types that can be fields:
//   bool; integers; float, double; std::string;
//   Vec2, Vec3, Vec4 (JSON [x, y(, z(, w))]); Color ([r, g, b] or [r, g, b, a]);
//   enums, stored by name, once their names are declared next to the enum:
//       enum class GameType { Racing, Offroad };   HB_ENUM_NAMES(GameType, Racing, Offroad)
//     (inside a class body use HB_MEMBER_ENUM_NAMES);
//   std::vector<any field type> (JSON array);
//   Handle<GameObject>, Handle<Transform>, Handle<SomeBehaviour>: {"ref": "id/child/path"} naming an
//     object of the same file; a Handle<GameObject> may instead name a resource template by its path
//     ("Cargo/Box"), for objects a script instantiates;
//   AssetRef<Kind>: a file under assets/ by path ("sounds/horn.ogg"), loaded by the subsystem of Kind;
//   records: plain structs that declare their own fields once,
//       struct Job { std::string name; float reward = 0;
//                    static void describe(hb::RecordBuilder<Job>& r) { r.field("name", &Job::name); ... } };
//
// range(min, max) and unit(text) inform the overlay; a loaded number outside the range is an error.
// "type", "enabled" and "child" are keys of the data format, not field names.

#include "platform/core/FieldCodec.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hb {

// One serialised field of a behaviour type or record.
struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    // The member inside its owner (a Behaviour* for behaviour fields, the record for record fields).
    std::function<void*(void* owner)> access;
    bool hasRange = false;
    double min = 0;
    double max = 0;
    std::string unit;

    void* valueIn(void* owner) const { return access(owner); }
    const void* valueIn(const void* owner) const { return access(const_cast<void*>(owner)); }
};

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name);

// Returned by field(): adds the optional range and unit, and lets declarations chain on.
template <class Builder>
class FieldDeclaration {
public:
    FieldDeclaration(Builder& builder, std::vector<FieldInfo>& fields)
        : builder_(builder)
        , fields_(fields)
        , index_(fields.size() - 1) {}

    FieldDeclaration& range(double min, double max) {
        FieldInfo& f = fields_[index_];
        f.hasRange = true;
        f.min = min;
        f.max = max;
        return *this;
    }
    FieldDeclaration& unit(std::string text) {
        fields_[index_].unit = std::move(text);
        return *this;
    }
    template <class... Args>
    decltype(auto) field(Args&&... args) {
        return builder_.field(std::forward<Args>(args)...);
    }
    template <class... Args>
    decltype(auto) method(Args&&... args) {
        return builder_.method(std::forward<Args>(args)...);
    }

private:
    Builder& builder_;
    std::vector<FieldInfo>& fields_;
    std::size_t index_;
};

namespace detail {
// Owner is the type whose pointer the data code hands to FieldInfo::access (Behaviour for behaviours),
// Concrete the declaring type; the member may belong to a base of it.
template <class Owner, class Concrete, class M, class Class>
FieldInfo makeField(std::string name, M Class::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.codec = &codecOf<M>();
    f.access = [member](void* owner) -> void* {
        Concrete* concrete = static_cast<Concrete*>(static_cast<Owner*>(owner));
        return &(concrete->*member);
    };
    return f;
}
} // namespace detail

// Handed to a record's describe() to declare its fields.
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& fields)
        : fields_(fields) {}

    template <class M, class C>
    requires std::is_base_of_v<C, R> FieldDeclaration<RecordBuilder> field(std::string name, M C::*member) {
        fields_.push_back(detail::makeField<R, R>(std::move(name), member));
        return {*this, fields_};
    }

private:
    std::vector<FieldInfo>& fields_;
};

namespace detail {
template <class R>
const std::vector<FieldInfo>& recordFieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        RecordBuilder<R> builder(out);
        R::describe(builder);
        return out;
    }();
    return fields;
}
} // namespace detail

} // namespace hb
