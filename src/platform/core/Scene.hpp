#pragma once

#include <string>
#include <vector>

namespace hb {

class GameObject;

// A set of root objects loaded together. The scene manager fills scenes from data files.
class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class World;
    Scene(std::string name, int handle)
        : name_(std::move(name))
        , handle_(handle) {}

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

} // namespace hb
