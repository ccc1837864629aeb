/*
 * Finds a serialised field by its key with a linear scan, and maps a Transform to its owning
 * object and back, giving null for null.
 */
#include "platform/core/FieldInfo.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const auto& f : fields) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

namespace detail {
Object* objectOfTransform(Transform* transform) {
    return transform != nullptr ? &transform->gameObject() : nullptr;
}

Transform* transformOfObject(Object* object) {
    // An Object that is not a GameObject also ends as null.
    auto* gameObject = dynamic_cast<GameObject*>(object);
    return gameObject != nullptr ? &gameObject->transform() : nullptr;
}
} // namespace detail

} // namespace hb
