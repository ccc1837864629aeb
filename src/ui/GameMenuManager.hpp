#pragma once

#include "controls/TouchButtonLook.hpp"
#include "gamecore/Subscription.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/SceneOperation.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// The level scene's UI root: finds panels and widgets by name, switches between full-screen panels,
// and carries the handlers of the in-game buttons (pause, restart, next level, menu, world map, the
// control-type and speed-unit switches) and the look settings of the touch buttons.
class GameMenuManager : public Behaviour, public TouchButtonLook {
    HB_BEHAVIOUR(GameMenuManager, Behaviour)

public:
    using AfterDieAction = std::function<void()>;

    // The manager of the loaded level scene; null while none lives.
    static GameMenuManager* instance() { return _instance.get(); }

    // Exclusive open on the scene's manager; nothing without one.
    static void OpenPanel(const std::string& name);
    static void OpenPanel(int index);
    // The component T of the first listed panel (or item) of that exact name; the object itself for
    // GameObject. Null when nothing matches or no manager lives.
    template <class T = GameObject>
    static T* FindPanel(std::string_view name) {
        return _instance ? componentOf<T>(findByName(_instance->panels, name)) : nullptr;
    }
    template <class T = GameObject>
    static T* FindSimpleItem(std::string_view name) {
        return _instance ? componentOf<T>(findByName(_instance->simpleUI_items, name)) : nullptr;
    }

    // Runs at every restart, before the next scene is chosen, while the subscription lives. Adding twice
    // runs twice; ending a subscription takes off that one registration.
    [[nodiscard]] static Subscription OnRestart(AfterDieAction action);

    void awake() override;
    void onDestroy() override;

    // Every other listed panel closes; a name that matches nothing closes them all.
    void openPanel(const std::string& name);
    // Every other position closes; an index outside the list changes nothing.
    void openPanel(int index);
    // Only that panel opens or closes.
    void openSpecificPanel(const std::string& name);
    void closeSpecificPanel(const std::string& name);
    // Scales the panel so that its height fills its parent's.
    void fitPanelToParentSize(ui::RectTransform& panel);

    // true: the pause page, time stopped and the music playing; false: back to driving, music paused.
    void pause(bool paused);
    void openWorldMap();
    // The truck went into the water in this level scene: the failure page says so.
    bool truckWentIntoWater() const { return truckInWater_; }
    void closeWorldMap();

    // 0: buttons, 1: steering wheel. Stores, shows and reports the choice.
    void changeControlType(int index);
    // 0: km/h, 1: mph.
    void changeSpeedUnit(int index);
    // Shows the choice on its selector without storing it.
    void changeControlTypeState(int index);
    void changeSpeedUnitState(int index);

    // Leaving the level: the next one, the same again, the menu. When the scene cannot be loaded the
    // game stays where it was, on the page that was up.
    void nextLevel();
    void Restart();
    // Restart, then forget the saved free-roam position.
    void ResetPosition();
    void MenuButton();

    // Filled in the scene; entries may be empty.
    HB_FIELD(std::vector<Handle<GameObject>>, panels, {});
    HB_FIELD(std::vector<Handle<GameObject>>, simpleUI_items, {});
    HB_FIELD(ui::Sprite, activeSprite, {});   // a touch button pressed or switched on
    HB_FIELD(ui::Sprite, inactiveSprite, {}); // a touch button at rest
    HB_FIELD(float, waitTime, 0.2f, Range{0, 10},
             Unit{"s"}); // how long a tapped touch button keeps its pressed look

    const ui::Sprite& pressedSprite() const override { return activeSprite; }
    const ui::Sprite& restingSprite() const override { return inactiveSprite; }
    float pressedSeconds() const override { return waitTime; }

private:
    static GameObject* findByName(const std::vector<Handle<GameObject>>& list, std::string_view name);
    template <class T>
    static T* componentOf(GameObject* object) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            return object != nullptr ? object->getComponent<T>() : nullptr;
        }
    }
    void showOnSelector(const char* selectorName, int index);
    void subscribeToLevelEvents();
    // Asks for the scene and puts the loading page up while it loads. False, with the pages left as
    // they are, when the load cannot start (no such scene); a load that fails later (a broken file)
    // puts the pages that were up back, so the game never stays behind the loading page.
    bool leaveFor(const std::string& sceneName);
    Routine putBackIfFailed(std::shared_ptr<SceneOperation> load, std::vector<Handle<GameObject>> shown);
    static void saveTruckPositionInFreeRoam();

    static Handle<GameMenuManager> _instance;
    std::vector<Subscription> reactions_;
    bool truckInWater_ = false;
};

} // namespace hb
