#include "ui/WinPage.hpp"

#include "platform/core/GameObject.hpp"
#include "ui/GameMenuManager.hpp"

namespace hb {
namespace {

ui::Text* textAmongChildrenOf(const char* item) {
    GameObject* object = GameMenuManager::FindSimpleItem(item);
    return object != nullptr ? object->getComponentInChildren<ui::Text>(true) : nullptr;
}

void showRowOf(const Handle<ui::Text>& text, bool shown) {
    if (!text) {
        return;
    }
    const Transform* parent = text->transform().parent();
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
    return page;
}

void WinPage::show(const LevelWon& won) {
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

} // namespace hb
