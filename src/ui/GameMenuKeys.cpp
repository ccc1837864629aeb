/*
 * Turns the pause and map inputs into page changes on the level's menu manager, checked once per
 * update. Which page is up is read from the panels themselves each time, so a page opened by a
 * touch button is treated like one opened by a key. The one thing remembered is whether the pause
 * page was up at the last update, so that its list of keys is rewritten when it appears.
 */
#include "ui/GameMenuKeys.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/KeyLegend.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameMenuKeys) {}

namespace {

bool isUp(const char* panel) {
    const GameObject* page = GameMenuManager::FindPanel(panel);
    return page != nullptr && page->activeInHierarchy();
}

// Driving, with nothing over the HUD: the only time a key opens a page.
bool driving() {
    return isUp("MainUI") && !isUp("PausePage") && !isUp("WorldMap") && !isUp("LoadingPage") &&
           !GameManager::instance().isGameFinished;
}

} // namespace

void GameMenuKeys::update() {
    GameMenuManager* menus = GameMenuManager::instance();
    if (menus == nullptr) {
        return;
    }
    const bool back = Input::getKeyDown(Key::Escape) || Input::getButtonDown(InputAction::Pause);
    if (back) {
        // The map is tested first because it opens over the driving panel without closing it.
        if (isUp("WorldMap")) {
            menus->closeWorldMap();
        } else if (isUp("PausePage")) {
            menus->pause(false);
        } else if (driving()) {
            menus->pause(true);
        }
    } else if (Input::getButtonDown(InputAction::Map)) {
        if (isUp("WorldMap")) {
            menus->closeWorldMap();
        } else if (driving()) {
            menus->openWorldMap();
        }
    }
    // Read after the keys were handled, so a pause page opened just above gets its legend in the
    // same update.
    const bool pausePageUp = isUp("PausePage");
    if (pausePageUp && !pausePageWasUp) {
        showKeyLegend();
    }
    pausePageWasUp = pausePageUp;
}

void GameMenuKeys::showKeyLegend() {
    ui::Text* legend = keyLegend.get();
    const InputSystem* input = InputSystem::current();
    if (legend != nullptr && input != nullptr) {
        legend->text = KeyLegend::describe(input->bindings());
    }
}

} // namespace hb
