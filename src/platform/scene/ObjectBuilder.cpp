/*
 * Builds object trees from a scene or resource document in two passes. The first walks the JSON,
 * creates or clones each object, links it to its parent, records its id and queues the fields of
 * its components in pending_. The second fills the queued fields, with the builder itself as the
 * resolver, once all objects exist, so a reference may name an object that comes later in the
 * file. If either pass throws, the roots collected so far are destroyed and the exception goes on
 * to the caller.
 */
#include "platform/scene/ObjectBuilder.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/AssetLocator.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/ProjectSettings.hpp"
#include "platform/scene/Resources.hpp"
#include "platform/scene/internal/ObjectCloner.hpp"

#include <algorithm>

namespace hb {
namespace {
const std::string tooDeep = "objects nest more than " + std::to_string(Transform::maxDepth) + " levels deep";

// Extends an error path by one array element: "objects[3]", "children" and 1 give
// "objects[3].children[1]".
std::string indexed(const std::string& where, const char* key, std::size_t index) {
    return where + "." + key + "[" + std::to_string(index) + "]";
}

// Refusing unknown keys turns a misspelt key into an error where it would otherwise be ignored. It
// also proves that the value is an object, which the key lookups after it rely on.
void checkKeys(const nlohmann::json& json, const std::string& where,
               std::initializer_list<std::string_view> keys) {
    if (!json.is_object()) {
        throw DataError(where, "expected an object");
    }
    for (const auto& [key, value] : json.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw DataError(where.empty() ? key : where + "." + key, "unknown key");
        }
    }
}

// A missing key gives null, which callers treat as an empty array. The pointer leads into the
// document and lives no longer than it does.
const nlohmann::json* arrayAt(const nlohmann::json& json, const char* key, const std::string& where) {
    auto it = json.find(key);
    if (it == json.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        throw DataError(where + "." + key, "expected an array");
    }
    return &*it;
}

// The key must be present: callers test for it first, as at() would throw the library's own
// exception without a path. The result refers into the document.
const std::string& stringAt(const nlohmann::json& json, const char* key, const std::string& where) {
    const auto& value = json.at(key);
    if (!value.is_string()) {
        throw DataError(where + "." + key, "expected a string");
    }
    return value.get_ref<const std::string&>();
}

// Takes the first match in the object's order and counts derived types as matches; null when there
// is none.
Behaviour* firstComponentOf(const GameObject& object, const TypeInfo& type) {
    for (const auto& component : object.components()) {
        if (component->type().isA(type)) {
            return component.get();
        }
    }
    return nullptr;
}
} // namespace

ObjectBuilder::ObjectBuilder(const ProjectSettings& settings, Resources& resources,
                             const AssetLocator& assets)
    : settings_(settings)
    , resources_(resources)
    , assets_(assets) {}

// Runs the first pass, given as `build`, and then the second. Destroying the roots is enough to
// clean up, because buildObject puts each other object below one of them. It catches every
// exception, not just DataError, and passes the same one on.
template <class Build>
void ObjectBuilder::buildOrDiscard(Build&& build) {
    try {
        build();
        readPendingFields();
    } catch (...) {
        for (GameObject* root : roots_) {
            World::current().destroyImmediate(*root);
        }
        roots_.clear();
        throw;
    }
}

// A document without "objects" gives an empty scene. The roots come back in file order and are not
// attached to a scene here. Neither roots_ nor ids_ is emptied after a successful build, so use
// one builder per document.
std::vector<GameObject*> ObjectBuilder::buildScene(const nlohmann::json& document) {
    buildOrDiscard([&] {
        checkKeys(document, "", {"objects"});
        const nlohmann::json* objects = arrayAt(document, "objects", "");
        for (std::size_t i = 0; objects != nullptr && i < objects->size(); ++i) {
            buildObject((*objects)[i], "objects[" + std::to_string(i) + "]", nullptr, 1);
        }
    });
    return roots_;
}

GameObject& ObjectBuilder::buildResource(const nlohmann::json& document) {
    buildOrDiscard([&] {
        checkKeys(document, "", {"object"});
        if (!document.contains("object")) {
            throw DataError("object", "missing: a resource file holds one object");
        }
        buildObject(document["object"], "object", nullptr, 1);
    });
    // The build above either threw or made exactly one root, since children go below it, so
    // front() has an element.
    return *roots_.front();
}

GameObject& ObjectBuilder::buildObject(const nlohmann::json& json, const std::string& where,
                                       GameObject* parent, int level) {
    checkKeys(json, where,
              {"id", "name", "tag", "layer", "active", "transform", "components", "children", "instance",
               "overrides"});
    GameObject& object = makeObject(json, where, level);
    // Done before the checks below can throw: from here on the object is a root or hangs from one,
    // so buildOrDiscard can reach it.
    if (parent != nullptr) {
        object.transform().setParent(&parent->transform(), false);
    } else {
        roots_.push_back(&object);
    }
    if (auto id = json.find("id"); id != json.end()) {
        // A slash parts the id from a child path in a reference, so object() could never find an
        // id that holds one.
        if (!id->is_string() || id->get_ref<const std::string&>().empty() ||
            id->get_ref<const std::string&>().find('/') != std::string::npos) {
            throw DataError(where + ".id", "expected an id without \"/\"");
        }
        // Ids are shared by the whole document, whatever the level of the object. Objects inside
        // an instance get no id here and are reached by a path from the instance.
        if (!ids_.emplace(id->get<std::string>(), &object).second) {
            throw DataError(where + ".id", "id \"" + id->get<std::string>() + "\" is used twice");
        }
    }
    readProperties(object, json, where);
    addComponents(object, json, where);
    // Runs before the children from this file are built, so "child" in an override finds only what
    // came with the instance. It runs after addComponents, so the fields of the entry's new
    // components are also read before its overrides.
    addOverrides(object, json, where);
    if (const nlohmann::json* children = arrayAt(json, "children", where)) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            buildObject((*children)[i], indexed(where, "children", i), &object, level + 1);
        }
    }
    return object;
}

// Makes a bare object, or a copy of a resource when "instance" names one. The level is 1 at a
// root, and checking it here also bounds the recursion of buildObject.
GameObject& ObjectBuilder::makeObject(const nlohmann::json& json, const std::string& where, int level) {
    if (level > Transform::maxDepth) {
        throw DataError(where, tooDeep);
    }
    if (!json.contains("instance")) {
        if (json.contains("overrides")) {
            throw DataError(where + ".overrides", "only an instance of a resource has overrides");
        }
        return GameObject::createUnattached("GameObject");
    }
    const std::string& path = stringAt(json, "instance", where);
    std::string error;
    const GameObject* original = resources_.tryLoad(path, error);
    if (original == nullptr) {
        throw DataError(where + ".instance", error);
    }
    // Works out the level of the deepest object in the copy, with a height that counts the
    // original itself: a resource of height 4 placed at level 3 reaches 3 - 1 + 4 = 6. Checking
    // before the clone avoids making a tree that is too deep.
    if (level - 1 + original->transform().height() > Transform::maxDepth) {
        throw DataError(where + ".instance", tooDeep);
    }
    ObjectCloner cloner;
    return cloner.clone(*original);
}

// Keys that are missing change nothing, so a new object keeps its defaults and an instance keeps
// what it copied from its resource. Tags and layers must be known to the project settings.
void ObjectBuilder::readProperties(GameObject& object, const nlohmann::json& json, const std::string& where) {
    if (json.contains("name")) {
        object.setName(stringAt(json, "name", where));
    }
    if (json.contains("tag")) {
        const std::string& tag = stringAt(json, "tag", where);
        if (!settings_.hasTag(tag)) {
            throw DataError(where + ".tag", "unknown tag \"" + tag + "\"");
        }
        object.setTag(tag);
    }
    if (auto layer = json.find("layer"); layer != json.end()) {
        // A layer that is not a string becomes -1 as well, so both faults share one throw and only
        // the message tells them apart.
        const int index =
            layer->is_string() ? settings_.layerIndex(layer->get_ref<const std::string&>()) : -1;
        if (index < 0) {
            throw DataError(where + ".layer", layer->is_string()
                                                  ? "unknown layer \"" + layer->get<std::string>() + "\""
                                                  : "expected a layer name");
        }
        object.setLayer(index);
    }
    if (auto active = json.find("active"); active != json.end()) {
        if (!active->is_boolean()) {
            throw DataError(where + ".active", "expected true or false");
        }
        object.setActive(active->get<bool>());
    }
    if (auto transform = json.find("transform"); transform != json.end()) {
        readTransform(object, *transform, where + ".transform");
    }
}

// Sets only the parts that are given, all relative to the parent, with the rotation as three Euler
// angles. `value` can be reused because readValue either fills it or throws. Plain vectors hold no
// references, so no resolver is passed.
void ObjectBuilder::readTransform(GameObject& object, const nlohmann::json& json, const std::string& where) {
    checkKeys(json, where, {"position", "rotation", "scale"});
    Transform& transform = object.transform();
    Vec3 value{0.0f};
    const FieldCodec& vec3 = codecOf<Vec3>();
    if (json.contains("position")) {
        readValue(vec3, &value, json["position"], where + ".position", nullptr);
        transform.setLocalPosition(value);
    }
    if (json.contains("rotation")) {
        readValue(vec3, &value, json["rotation"], where + ".rotation", nullptr);
        transform.setLocalEulerAngles(value);
    }
    if (json.contains("scale")) {
        readValue(vec3, &value, json["scale"], where + ".scale", nullptr);
        transform.setLocalScale(value);
    }
}

// Creates the components now but leaves their fields for readPendingFields, as those may refer to
// objects not built yet. "enabled" is handled here because it is a key of the entry and not a
// field of the type.
void ObjectBuilder::addComponents(GameObject& object, const nlohmann::json& json, const std::string& where) {
    const nlohmann::json* components = arrayAt(json, "components", where);
    for (std::size_t i = 0; components != nullptr && i < components->size(); ++i) {
        const nlohmann::json& entry = (*components)[i];
        const std::string at = indexed(where, "components", i);
        if (!entry.is_object() || !entry.contains("type")) {
            throw DataError(at, "expected an object with a \"type\"");
        }
        const std::string& typeName = stringAt(entry, "type", at);
        const TypeInfo* type = TypeRegistry::find(typeName);
        if (type == nullptr) {
            throw DataError(at + ".type", "unknown component type \"" + typeName + "\"");
        }
        // A type may be registered without a create function. Overrides can still name it to find
        // a component, but it cannot be made from a file.
        if (!type->create) {
            throw DataError(at + ".type", "component type \"" + typeName + "\" cannot be created by name");
        }
        Behaviour& component = object.addComponent(type->create());
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (!enabled->is_boolean()) {
                throw DataError(at + ".enabled", "expected true or false");
            }
            component.setEnabled(enabled->get<bool>());
        }
        // Holds pointers to the component and into the document, so both must stay in place until
        // the second pass has run.
        pending_.push_back({&component, &entry, at, false});
    }
}

// Queues changes to components that the object or one of its children already has. Fields an
// override does not name keep the values copied from the resource.
void ObjectBuilder::addOverrides(GameObject& object, const nlohmann::json& json, const std::string& where) {
    const nlohmann::json* overrides = arrayAt(json, "overrides", where);
    for (std::size_t i = 0; overrides != nullptr && i < overrides->size(); ++i) {
        const nlohmann::json& entry = (*overrides)[i];
        const std::string at = indexed(where, "overrides", i);
        if (!entry.is_object() || !entry.contains("type")) {
            throw DataError(at, "expected an object with a \"type\"");
        }
        // Without "child" the override is meant for the instance's own object.
        GameObject* target = &object;
        if (entry.contains("child")) {
            const std::string& child = stringAt(entry, "child", at);
            Transform* found = object.transform().find(child);
            if (found == nullptr) {
                throw DataError(at + ".child", "the instance has no child \"" + child + "\"");
            }
            target = &found->gameObject();
        }
        const std::string& typeName = stringAt(entry, "type", at);
        const TypeInfo* type = TypeRegistry::find(typeName);
        if (type == nullptr) {
            throw DataError(at + ".type", "unknown component type \"" + typeName + "\"");
        }
        // The named type may be a base of the component's type. With several matches the first one
        // gets the override.
        Behaviour* component = firstComponentOf(*target, *type);
        if (component == nullptr) {
            throw DataError(at + ".type", "\"" + target->name() + "\" has no " + typeName + " component");
        }
        pending_.push_back({component, &entry, at, true});
    }
}

// Goes through the queue in the order it was filled, so when two entries set the same field of one
// component, the later one stays.
void ObjectBuilder::readPendingFields() {
    for (const PendingFields& p : pending_) {
        const TypeInfo& type = p.component->type();
        // The skipped keys are those the first pass has used. They differ by kind: "enabled" in an
        // override, or "child" in a component entry, is looked up as a field and refused if the
        // type has none of that name.
        if (p.isOverride) {
            readFields(type.allFields(), static_cast<Behaviour*>(p.component), *p.json, p.where, this,
                       type.name, {"child", "type"});
        } else {
            readFields(type.allFields(), static_cast<Behaviour*>(p.component), *p.json, p.where, this,
                       type.name, {"type", "enabled"});
        }
    }
    pending_.clear();
}

// Splits at the first slash only: "truck/cab/door" looks up the id "truck" and then the path
// "cab/door" below it. Without a slash, npos makes substr take the whole text as the id. Only ids
// of this document are known.
GameObject& ObjectBuilder::object(const std::string& ref, const std::string& where) {
    const std::size_t slash = ref.find('/');
    const std::string_view id = std::string_view(ref).substr(0, slash);
    auto it = ids_.find(id);
    if (it == ids_.end()) {
        throw DataError(where, "no object with id \"" + std::string(id) + "\"");
    }
    if (slash == std::string::npos) {
        return *it->second;
    }
    const std::string path = ref.substr(slash + 1);
    Transform* child = it->second->transform().find(path);
    if (child == nullptr) {
        throw DataError(where, "\"" + std::string(id) + "\" has no child \"" + path + "\"");
    }
    return child->gameObject();
}

// Returns the loaded template itself, not a copy, and turns a load failure into an error at the
// field that named the path.
const GameObject& ObjectBuilder::resource(const std::string& path, const std::string& where) {
    std::string error;
    const GameObject* original = resources_.tryLoad(path, error);
    if (original == nullptr) {
        throw DataError(where, error);
    }
    return *original;
}

// The locator gives nothing for a malformed path and for a missing file alike, so both end in the
// same message.
void ObjectBuilder::checkAsset(const std::string& path, const std::string& where) {
    if (!assets_.assetFile(path)) {
        throw DataError(where,
                        "no asset file \"" + path + "\" under " + assets_.root().generic_string() + "/");
    }
}

} // namespace hb
