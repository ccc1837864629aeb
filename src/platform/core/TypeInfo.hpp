#pragma once

#include "platform/core/FieldInfo.hpp"
#include "platform/core/FrameHook.hpp"
#include "platform/core/MessageArg.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hb {

class Behaviour;

struct MethodInfo {
    std::string name;
    std::function<void(Behaviour&, const MessageArg&)> call;
};

// What the runtime knows of one behaviour type: its name, base, factory, the methods that may be
// called by name, and its serialised fields.
class TypeInfo {
public:
    TypeInfo();
    ~TypeInfo();

    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Behaviour>()> create; // empty for abstract types
    std::vector<MethodInfo> methods;
    std::vector<FieldInfo> fields; // declared by this type; see allFields() for the inherited ones
    // The frame hooks (FrameHook bits) the type or a base between it and Behaviour overrides, and
    // the C++ class they were read from: a subclass that declares no type of its own may override
    // more, so the world reads the bits only for an object of exactly this class.
    unsigned frameHooks = FrameHook::All;
    const std::type_info* cppType = nullptr;

    const MethodInfo* findMethod(std::string_view methodName) const; // this type, then its bases
    const FieldInfo* findField(std::string_view fieldName) const;    // this type, then its bases
    // Base fields first, then this type's; gathered once, at the first call after the types are
    // declared.
    const std::vector<const FieldInfo*>& allFields() const;
    // A default-constructed object of this type, made once: the defaults the overlay shows. Null for
    // abstract types.
    const Behaviour* defaults() const;
    bool isA(const TypeInfo& other) const;

private:
    mutable std::unique_ptr<Behaviour> defaults_;
    mutable std::vector<const FieldInfo*> allFields_;
    mutable bool allFieldsGathered_ = false;
};

class TypeRegistry {
public:
    static TypeInfo& add(std::string name, const TypeInfo* base);
    static const TypeInfo* find(std::string_view name);
    static std::vector<const TypeInfo*> all();
};

namespace detail {
// Whether T overrides a hook that Behaviour declares as `void (Behaviour::*)()`: the member T names
// then belongs to another class. A hook T hides from us was redeclared, so it counts as overridden.
#define HB_OVERRIDES_HOOK(hook)                                                                              \
    template <class T>                                                                                       \
    constexpr bool overrides_##hook() {                                                                      \
        if constexpr (requires { &T::hook; }) {                                                              \
            return !std::is_same_v<decltype(&T::hook), void (Behaviour::*)()>;                               \
        } else {                                                                                             \
            return true;                                                                                     \
        }                                                                                                    \
    }
HB_OVERRIDES_HOOK(fixedUpdate)
HB_OVERRIDES_HOOK(update)
HB_OVERRIDES_HOOK(lateUpdate)
HB_OVERRIDES_HOOK(onGui)
#undef HB_OVERRIDES_HOOK

template <class T>
constexpr unsigned frameHooksOf() {
    return (overrides_fixedUpdate<T>() ? FrameHook::FixedUpdate : 0u) |
           (overrides_update<T>() ? FrameHook::Update : 0u) |
           (overrides_lateUpdate<T>() ? FrameHook::LateUpdate : 0u) |
           (overrides_onGui<T>() ? FrameHook::OnGui : 0u);
}
} // namespace detail

// Handed to a type's description function to declare its methods (and fields).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info)
        : info_(info) {}

    TypeBuilder& method(std::string name, void (T::*fn)()) {
        info_.methods.push_back(
            {std::move(name), [fn](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*fn)(); }});
        return *this;
    }

    template <class A>
    TypeBuilder& method(std::string name, void (T::*fn)(A)) {
        using Arg = std::decay_t<A>;
        info_.methods.push_back({std::move(name), [fn](Behaviour& b, const MessageArg& arg) {
                                     (static_cast<T&>(b).*fn)(messageArgAs<Arg>(arg));
                                 }});
        return *this;
    }

    // A serialised field, as HB_FIELD declares it; see platform/core/FieldInfo.hpp.
    template <class M, class C>
    requires std::is_base_of_v<C, T> FieldDeclaration<TypeBuilder> field(std::string name, M C::*member) {
        info_.fields.push_back(detail::makeField<Behaviour, T>(std::move(name), member));
        return {*this, info_.fields};
    }
    // The fields of a record the reach gives, as HB_FIELDS_OF declares them.
    template <class Reach>
    void fieldsOf(Reach reach) {
        using Record = std::remove_reference_t<decltype(reach(std::declval<T&>()))>;
        detail::addRecordFields<Behaviour, T, Record>(info_.fields, reach, detail::recordFieldsOf<Record>());
    }

    TypeInfo& info() { return info_; }

    static const TypeInfo& define(const char* name, void (*describe)(TypeBuilder&)) {
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_same_v<T, typename T::BaseType>) {
            base = &T::BaseType::staticType();
        }
        TypeInfo& info = TypeRegistry::add(name, base);
        info.frameHooks = detail::frameHooksOf<T>();
        info.cppType = &typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
        }
        TypeBuilder builder(info);
        detail::FieldLister<T, TypeBuilder>::list(builder);
        describe(builder);
        return info;
    }

private:
    TypeInfo& info_;
};

} // namespace hb

// In the class body, first: HB_BEHAVIOUR(Type, BaseType). The fields follow as HB_FIELD declarations.
#define HB_BEHAVIOUR(Type, Base)                                                                             \
    HB_FIELD_LIST(Type)                                                                                      \
    using BaseType = Base;                                                                                   \
    static const ::hb::TypeInfo& staticType();                                                               \
    const ::hb::TypeInfo& type() const override {                                                            \
        return staticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:

// In the source file, followed by the body that declares the methods callable by name through `type`:
//   HB_DEFINE_BEHAVIOUR(GameScript) { type.method("stopTime", &GameScript::stopTime); }
#define HB_DEFINE_BEHAVIOUR(Type)                                                                            \
    static void hbDescribe##Type(::hb::TypeBuilder<Type>&);                                                  \
    const ::hb::TypeInfo& Type::staticType() {                                                               \
        static const ::hb::TypeInfo& info = ::hb::TypeBuilder<Type>::define(#Type, &hbDescribe##Type);       \
        return info;                                                                                         \
    }                                                                                                        \
    [[maybe_unused]] static const ::hb::TypeInfo& hbRegistered##Type = Type::staticType();                   \
    static void hbDescribe##Type([[maybe_unused]] ::hb::TypeBuilder<Type>& type)
