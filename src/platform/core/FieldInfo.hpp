#pragma once

// Serialised fields: each field is declared once, in its class, with its type, its name (also its key in
// data files), its default and optionally its range and unit; data loading, instantiation and the
// developer overlay all read that one declaration.
//
//   class TruckController : public Behaviour {
//       HB_BEHAVIOUR(TruckController, Behaviour)
//   public:
//       HB_FIELD(float, cameraHeight, 0, Unit{"m"});
//       HB_FIELD(std::vector<Handle<WheelCollider>>, Wheel_Colliders, {});
//       HB_FIELD(MilesPerHour, MaxSpeed, MilesPerHour{140}, Range{1, 400}); // the unit comes with the type
//       HB_FIELDS_OF(engine.tuning); // a record's fields, at this object's own level of the data
//   };
//
// A default with a comma in it goes in parentheses: HB_FIELD(Vec3, offset, (Vec3{0, 1, 0})). A field
// whose key is not the member's name: HB_FIELD_KEYED("isOn", bool, isOn_, false). A record (a plain
// struct that is a field or a list element) opens its declarations with HB_RECORD(Type). What is not
// declared is running state: not read from data nor copied on instantiation.
//
// Member types that can be fields:
//   bool; integers; float, double; std::string; Quantity<Unit> (a number in that unit);
//   Vec2, Vec3, Vec4 (JSON [x, y(, z(, w))]); Color ([r, g, b] or [r, g, b, a]);
//   enums, stored by name, once their names are declared next to the enum:
//       enum class GameType { Racing, Offroad };   HB_ENUM_NAMES(GameType, Racing, Offroad)
//     (inside a class body use HB_MEMBER_ENUM_NAMES);
//   std::vector<any field type> (JSON array);
//   Handle<GameObject>, Handle<Transform>, Handle<SomeBehaviour>: {"ref": "id/child/path"} naming an
//     object of the same file; a Handle<GameObject> may instead name a resource template by its path
//     ("Cargo/Box"), for objects a script instantiates;
//   AssetRef<Kind>: a file under assets/ by path ("sounds/horn.ogg"), loaded by the subsystem of Kind;
//   records.
//
// Range{min, max} and Unit{text} inform the overlay; a loaded number outside the range is an error.
// "type", "enabled" and "child" are keys of the data format, not field names.

#include "platform/core/FieldCodec.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hb {

// A field's place among the lines of its class, so that the declarations of one class can be listed.
template <int Line>
struct FieldLine {};
// The fields of a class are declared within this many lines of its HB_BEHAVIOUR or HB_RECORD.
inline constexpr int maxFieldLines = 320;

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

// The optional traits of a field declaration.
struct Range {
    double min;
    double max;
};
struct Unit {
    const char* text;
};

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
    template <class... Traits>
    FieldDeclaration& with(const Traits&... traits) {
        (apply(traits), ...);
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
    void apply(Range range) { this->range(range.min, range.max); }
    void apply(Unit unit) { this->unit(unit.text); }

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
    if (f.codec->unitSymbol != nullptr) {
        f.unit = f.codec->unitSymbol;
    }
    f.access = [member](void* owner) -> void* {
        Concrete* concrete = static_cast<Concrete*>(static_cast<Owner*>(owner));
        return &(concrete->*member);
    };
    return f;
}

// The fields of the record that reach(concrete) gives, reached through the owner.
template <class Owner, class Concrete, class Record, class Reach>
void addRecordFields(std::vector<FieldInfo>& fields, Reach reach,
                     const std::vector<FieldInfo>& recordFields) {
    for (const FieldInfo& field : recordFields) {
        FieldInfo f = field;
        f.access = [reach, inner = field.access](void* owner) -> void* {
            Concrete* concrete = static_cast<Concrete*>(static_cast<Owner*>(owner));
            Record& record = reach(*concrete);
            return inner(&record);
        };
        fields.push_back(std::move(f));
    }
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

    // The fields of a record the reach gives, at this record's level.
    template <class Reach>
    void fieldsOf(Reach reach) {
        using Record = std::remove_reference_t<decltype(reach(std::declval<R&>()))>;
        detail::addRecordFields<R, R, Record>(fields_, reach, detail::recordFieldsOf<Record>());
    }

private:
    std::vector<FieldInfo>& fields_;
};

namespace detail {
// Hands every field a class declares with HB_FIELD to the builder, in the order of the lines.
template <class T, class Builder>
struct FieldLister {
    template <int... Lines>
    static void list(Builder& builder, std::integer_sequence<int, Lines...>) {
        // A braced list keeps the lines' order without a fold, whose length some compilers cap.
        [[maybe_unused]] const int inLineOrder[] = {(T::hbField(FieldLine<Lines>{}, builder), 0)...};
    }
    static void list(Builder& builder) { list(builder, std::make_integer_sequence<int, maxFieldLines>{}); }
};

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

// Opens the field declarations of a record (a plain struct): HB_RECORD(Job) as its first line.
#define HB_RECORD(Type)                                                                                      \
    HB_FIELD_LIST(Type)                                                                                      \
    static void describe(::hb::RecordBuilder<Type>& record) {                                                \
        ::hb::detail::FieldLister<Type, ::hb::RecordBuilder<Type>>::list(record);                            \
    }

// What HB_BEHAVIOUR and HB_RECORD open a class with: the first line the fields are counted from, and
// the empty declaration every line without a field has.
#define HB_FIELD_LIST(Type)                                                                                  \
public:                                                                                                      \
    using hbSelf = Type;                                                                                     \
    static constexpr int hbFirstLine = __LINE__;                                                             \
    template <int Line, class Builder>                                                                       \
    static void hbField(::hb::FieldLine<Line>, Builder&) {}                                                  \
    template <class, class>                                                                                  \
    friend struct ::hb::detail::FieldLister;

// A serialised member: its type, its name (its key too), its default, then optionally Range{min, max}
// and Unit{text}.
#define HB_FIELD(Type, name, defaultValue, ...)                                                              \
    HB_FIELD_KEYED(#name, Type, name, defaultValue __VA_OPT__(, ) __VA_ARGS__)

#define HB_FIELD_KEYED(key, Type, name, defaultValue, ...)                                                   \
    HB_FIELD_AT(__LINE__ - hbFirstLine, builder.field(key, &hbSelf::name).with(__VA_ARGS__))                 \
    Type name = defaultValue

// The fields of a record member (reached by the expression, say engine.tuning), at this class's own
// level of the data.
#define HB_FIELDS_OF(member)                                                                                 \
    HB_FIELD_AT(__LINE__ - hbFirstLine, builder.fieldsOf([](auto& self) -> auto& { return self.member; }))   \
    static_assert(true)

#define HB_FIELD_AT(line, declaration)                                                                       \
    static_assert((line) < ::hb::maxFieldLines, "declare fields within maxFieldLines of the class's start"); \
    template <class Builder>                                                                                 \
    static void hbField(::hb::FieldLine<(line)>, Builder& builder) {                                         \
        declaration;                                                                                         \
    }
