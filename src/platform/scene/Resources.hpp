#pragma once

#include "platform/core/Object.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace hb {

class AssetLocator;
class GameObject;
class ProjectSettings;

// Resource files under assets/resources/, loaded by path ("Trucks/Man TGX", "Levels"). Each loads
// once into a template: an object tree outside every scene, whose behaviours never wake. Scripts
// read templates and instantiate copies of them (platform/scene/Instantiate.hpp); a template is not
// to be changed.
class Resources {
public:
    Resources(const AssetLocator& assets, const ProjectSettings& settings);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The one set up by the scene manager of the run.
    static Resources& current();
    static bool exists();

    // The template, loaded on first use; null (and an error logged) for a bad path or a broken file.
    const GameObject* load(std::string_view path);
    // As load(), but hands the reason of a failure to the caller instead of logging it.
    const GameObject* tryLoad(std::string_view path, std::string& error);
    // The path a template was loaded from; empty for any other object.
    std::string pathOf(const GameObject& object) const;
    // Destroys every template (scripts' handles to them read empty from then on).
    void clear();

private:
    const AssetLocator& assets_;
    const ProjectSettings& settings_;
    std::map<std::string, Handle<GameObject>, std::less<>> cache_;
    std::set<std::string, std::less<>> loading_; // files being built, to refuse a file that includes itself
    Resources* previous_ = nullptr;
};

} // namespace hb
