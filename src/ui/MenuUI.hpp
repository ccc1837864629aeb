#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/SceneOperation.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class Vehicle;

// The menu scene's UI controller: switches its pages (position 0 is the home page), finds widgets by
// name, shows money and experience, and carries the garage's buttons. It remembers the pages opened,
// so that the back button and the back key (MenuBackKey) go one page back.
class MenuUI : public Behaviour {
    HB_BEHAVIOUR(MenuUI, Behaviour)

public:
    // The controller of the loaded menu scene; null while none lives.
    static MenuUI* instance() { return instance_.get(); }

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    // Position of the first page of that exact name, or -1.
    int getPage(std::string_view name) const;
    void openPage(int index, bool andCloseAnotherOnes);
    void openPage(const std::string& name, bool andCloseAnotherOnes);
    void openPage(int index) { openPage(index, true); }
    void openPage(const std::string& name) { openPage(name, true); }
    void openPageAndKeepAnotherOnes(int index) { openPage(index, false); }
    void openPageAndKeepAnotherOnes(const std::string& name) { openPage(name, false); }
    void closePage(int index);
    void closePage(const std::string& name);
    // The page shown last, of those opened and not yet gone back from; -1 before the first.
    int currentPage() const { return history_.empty() ? -1 : history_.back(); }

    // One page back, as the back button and the back key do; on the home page, the question whether
    // to quit. Nothing while the loading page is up.
    void goBack();
    // The quit question's answers.
    void confirmQuit();
    void cancelQuit();

    // The element of that exact name, or the component T on it; null when missing.
    template <class T = GameObject>
    T* getElement(std::string_view name) const {
        GameObject* element = findElement(name);
        if constexpr (std::is_same_v<T, GameObject>) {
            return element;
        } else {
            return element != nullptr ? element->getComponent<T>() : nullptr;
        }
    }
    void fitPanelToParentSize(ui::RectTransform& panel);

    // The garage.
    void nextVehicle();
    void previousVehicle();
    void refreshVehicleProperties();
    void setState();
    void buyVehicle();
    // Free roam, or a test drive in the default world, with the vehicle shown; the name is not used.
    void startGame(const std::string& levelName);
    void testDrive(const std::string& levelName);
    void loadLevel(const std::string& name);
    // Opens the loading page and loads the scene in place of the menu; a load that fails brings the
    // page back that was up before.
    void loadBehindTheLoadingPage(const std::string& sceneName);
    void refreshMoneyTexts();

    HB_FIELD(std::vector<Handle<GameObject>>, panels, {}); // fitted to their parent's height at start
    HB_FIELD(std::vector<Handle<GameObject>>, pages, {});
    HB_FIELD(std::vector<Handle<GameObject>>, elements, {});
    HB_FIELD(std::vector<Handle<ui::Text>>, moneyTexts, {});
    HB_FIELD(std::vector<Handle<ui::Text>>, experienceTexts, {});
    HB_FIELD(Handle<GameObject>, title, {});
    HB_FIELD(Handle<GameObject>, backButton, {});

private:
    GameObject* findElement(std::string_view name) const;
    void showPage(int index, bool andCloseAnotherOnes);
    void setNamePlate(const std::string& text);
    // The vehicle the garage shows and sells: the stored selection when it is a catalogue vehicle,
    // else the one the carousel shows (which then becomes the selection).
    const Vehicle* selectedCatalogueVehicle();
    // The stand-in note under the name plate, for a vehicle whose truck is not built yet.
    void showModelNote(const std::string& vehicleName);
    void showGarageMessage(const std::string& text);
    bool canDrive(const std::string& vehicleName);
    bool quitQuestionShown() const;
    void changeVehicle(bool forward);
    Routine backIfTheLoadFailed(std::shared_ptr<SceneOperation> load, std::string sceneName);

    static Handle<MenuUI> instance_;
    std::vector<int> history_;
};

} // namespace hb
