#pragma once

#include "platform/scene/FieldReader.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hb {

class AssetLocator;
class Behaviour;
class GameObject;
class ProjectSettings;
class Resources;

// Builds the objects of one data file, unattached: first every object and component, then their
// field values, so that references may point at objects anywhere in the file. On a DataError what
// was built is destroyed again.
class ObjectBuilder final : public ReferenceResolver {
public:
    ObjectBuilder(const ProjectSettings& settings, Resources& resources, const AssetLocator& assets);

    // A scene file: {"objects": [...]}; its roots in file order.
    std::vector<GameObject*> buildScene(const nlohmann::json& document);
    // A resource file: {"object": {...}}.
    GameObject& buildResource(const nlohmann::json& document);

    GameObject& object(const std::string& ref, const std::string& where) override;
    const GameObject& resource(const std::string& path, const std::string& where) override;
    void checkAsset(const std::string& path, const std::string& where) override;

private:
    struct PendingFields {
        Behaviour* component;
        const nlohmann::json* json;
        std::string where;
        bool isOverride; // keys "child" and "type" select the component; else "type" and "enabled"
    };

    template <class Build>
    void buildOrDiscard(Build&& build);
    // `level` counts from 1 for a root, as Transform::depth() does.
    GameObject& buildObject(const nlohmann::json& json, const std::string& where, GameObject* parent,
                            int level);
    GameObject& makeObject(const nlohmann::json& json, const std::string& where, int level);
    void readProperties(GameObject& object, const nlohmann::json& json, const std::string& where);
    void readTransform(GameObject& object, const nlohmann::json& json, const std::string& where);
    void addComponents(GameObject& object, const nlohmann::json& json, const std::string& where);
    void addOverrides(GameObject& object, const nlohmann::json& json, const std::string& where);
    void readPendingFields();

    const ProjectSettings& settings_;
    Resources& resources_;
    const AssetLocator& assets_;
    std::vector<GameObject*> roots_;
    std::map<std::string, GameObject*, std::less<>> ids_;
    std::vector<PendingFields> pending_;
};

} // namespace hb
