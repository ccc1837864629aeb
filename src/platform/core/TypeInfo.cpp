/*
 * Keeps the behaviour types by name and answers questions about one type by following its base
 * pointers. The map owns the TypeInfo objects and hands out plain pointers to them. Inherited
 * field lists and default objects are built at first use and then kept.
 */
#include "platform/core/TypeInfo.hpp"

#include "platform/core/Behaviour.hpp"

#include <map>

namespace hb {
namespace {
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() {
    // Local to the function, so it exists before the first type is added, whatever order the
    // statics of the source files run in.
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> t;
    return t;
}
} // namespace

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        for (const auto& m : t->methods) {
            if (m.name == methodName) {
                return &m;
            }
        }
    }
    return nullptr;
}

TypeInfo::TypeInfo() = default;
// Defined here, where Behaviour is a complete type, as the unique_ptr to the default object needs.
TypeInfo::~TypeInfo() = default;

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (const FieldInfo* f = hb::findField(t->fields, fieldName)) {
            return f;
        }
    }
    return nullptr;
}

const std::vector<const FieldInfo*>& TypeInfo::allFields() const {
    if (!allFieldsGathered_) {
        allFields_ = base != nullptr ? base->allFields() : std::vector<const FieldInfo*>{};
        for (const auto& f : fields) {
            // Points into the fields vector, so no field may be added after the first call: that
            // could move the elements, and the new one would not be listed.
            allFields_.push_back(&f);
        }
        allFieldsGathered_ = true;
    }
    return allFields_;
}

const Behaviour* TypeInfo::defaults() const {
    if (!defaults_ && create) {
        defaults_ = create();
    }
    return defaults_.get();
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

TypeInfo& TypeRegistry::add(std::string name, const TypeInfo* base) {
    auto& slot = types()[name];
    // Names must be unique: adding one again destroys the earlier TypeInfo, along with whatever
    // points to it.
    slot = std::make_unique<TypeInfo>();
    slot->name = std::move(name);
    slot->base = base;
    return *slot;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : types()) {
        out.push_back(info.get());
    }
    return out;
}

} // namespace hb
