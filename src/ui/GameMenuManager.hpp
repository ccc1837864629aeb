#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace hb {

// The level scene's UI root: finds panels and widgets by name and switches between full-screen panels.
class GameMenuManager : public Behaviour {
    HB_BEHAVIOUR(GameMenuManager, Behaviour)

public:
    // The manager of the loaded level scene; null while none lives.
    static GameMenuManager* instance() { return instance_.get(); }

    // Exclusive open on the scene's manager; nothing without one.
    static void OpenPanel(const std::string& name);
    // The first panel or item of that name; null when none matches or no manager lives.
    static GameObject* FindPanel(std::string_view name);
    static GameObject* FindSimpleItem(std::string_view name);

    void awake() override;

    // Every other listed panel closes; a name that matches nothing closes them all.
    void openPanel(const std::string& name);

    // Filled in the scene; entries may be empty.
    std::vector<Handle<GameObject>> panels;
    std::vector<Handle<GameObject>> simpleUI_items;

private:
    static GameObject* findByName(const std::vector<Handle<GameObject>>& list, std::string_view name);

    static Handle<GameMenuManager> instance_;
};

} // namespace hb
