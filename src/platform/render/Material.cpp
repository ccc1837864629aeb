/*
 * Maps a material's fields to the names used in data files and keeps its extra float properties in
 * a small list searched by name. The live texture pointer is not among the described fields; only
 * its path is.
 */
#include "platform/render/Material.hpp"

namespace hb {
namespace {

// The property of that name in a material's list (const or not); null when there is none.
template <class Floats>
auto* findFloat(Floats& floats, std::string_view name) {
    for (auto& property : floats) {
        if (property.name == name) {
            return &property;
        }
    }
    // The cast gives the null the same pointer type as the return above, which auto* requires.
    // front() is only named inside decltype and never runs, so an empty list is fine.
    return static_cast<decltype(&floats.front())>(nullptr);
}

} // namespace

void Material::describe(RecordBuilder<Material>& record) {
    record.field("color", &Material::color);
    record.field("texture", &Material::texturePath);
    record.field("textureScale", &Material::textureScale);
    record.field("textureOffset", &Material::textureOffset);
    record.field("emission", &Material::emission);
    record.field("blend", &Material::blend);
    record.field("shader", &Material::shader);
    record.field("floats", &Material::floats);
}

void MaterialFloat::describe(RecordBuilder<MaterialFloat>& record) {
    record.field("name", &MaterialFloat::name);
    record.field("value", &MaterialFloat::value);
}

void Material::setFloat(std::string_view name, float value) {
    if (MaterialFloat* found = findFloat(floats, name)) {
        found->value = value;
    } else {
        // Appended only when the name is absent, so setFloat never creates duplicates. Appending
        // may move the list, which invalidates earlier pointers into it.
        floats.push_back({std::string(name), value});
    }
}

float Material::getFloat(std::string_view name, float fallback) const {
    const MaterialFloat* found = findFloat(floats, name);
    return found != nullptr ? found->value : fallback;
}

bool Material::hasFloat(std::string_view name) const {
    return findFloat(floats, name) != nullptr;
}

} // namespace hb
