/*
 * Fills the win page. find looks the texts up and keeps handles to them; show and showRun then
 * write through small helpers that skip an empty handle, so a menu without some of the texts needs
 * no special case. The best time of each level lives in the preference store, which showRun reads
 * and updates.
 */
#include "ui/WinPage.hpp"

#include "gameflow/TimerUtil.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/TransformExtensions.hpp"

#include <limits>

namespace hb {
namespace {

ui::Text* textAmongChildrenOf(const char* item) {
    GameObject* object = GameMenuManager::FindSimpleItem(item);
    return object != nullptr ? object->getComponentInChildren<ui::Text>(true) : nullptr;
}

// The row of a value text straight in it.
void showOwnRow(const Handle<ui::Text>& text, bool shown) {
    if (text && text->transform().parent() != nullptr) {
        text->transform().parent()->gameObject().setActive(shown);
    }
}

void showRowOf(const Handle<ui::Text>& text, bool shown) {
    if (!text) {
        return;
    }
    const Transform* parent = text->transform().parent();
    // The grandparent is switched because a reward text sits inside an item that sits in the row;
    // hiding only the parent would leave the rest of the row on show.
    if (Transform* row = parent != nullptr ? parent->parent() : nullptr) {
        row->gameObject().setActive(shown);
    }
}

void setText(const Handle<ui::Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

} // namespace

WinPage WinPage::find() {
    WinPage page;
    page.experience_ = textAmongChildrenOf(experienceItem);
    page.money_ = textAmongChildrenOf(moneyItem);
    page.message_ = GameMenuManager::FindSimpleItem<ui::Text>(messageItem);
    if (const GameObject* panel = GameMenuManager::FindPanel("WinPage")) {
        const auto textNamed = [panel](const char* name) -> ui::Text* {
            const Transform* found = TransformExtensions::FindRecursively(panel->transform(), name);
            return found != nullptr ? found->gameObject().getComponent<ui::Text>() : nullptr;
        };
        page.time_ = textNamed(timeValue);
        page.best_ = textNamed(bestValue);
        page.cargo_ = textNamed(cargoValue);
    }
    return page;
}

void WinPage::show(const LevelWon& won) {
    // Set both ways, so a first win brings back rows that an earlier replay hid.
    showRowOf(experience_, !won.replay);
    showRowOf(money_, !won.replay);
    if (won.replay) {
        setText(message_, "Good job, you have done it one more time!");
        return;
    }
    setText(money_, std::to_string(won.price));
    setText(experience_, std::to_string(won.stars));
    setText(message_, "");
}

void WinPage::showRun(float seconds, int levelId, std::optional<CargoTally> cargo) {
    setText(time_, TimerUtil::timeToString(seconds));
    float best = seconds;
    if (levelId >= 0) {
        PreferenceStore& store = PreferenceStore::current();
        const std::string key = bestTimeKey(levelId);
        // The fallback of -1 lies outside the accepted range and so marks a level without a stored
        // time.
        const float stored = store.getFloatWithin(key, 0, std::numeric_limits<float>::max(), -1);
        // With 70 stored, a run of 75 shows 70 and leaves the store alone; with 80 stored, it
        // saves 75 and shows it as NEW.
        if (stored >= 0 && stored <= seconds) {
            best = stored;
        } else {
            store.setFloat(key, seconds);
        }
    }
    setText(best_, TimerUtil::timeToString(best) + (best == seconds && levelId >= 0 ? "  NEW" : ""));
    // A negative id has no stored record, so its best row is hidden.
    showOwnRow(best_, levelId >= 0);
    showOwnRow(cargo_, cargo.has_value());
    if (cargo) {
        setText(cargo_, std::to_string(cargo->aboard) + " / " + std::to_string(cargo->loaded));
    }
}

} // namespace hb
