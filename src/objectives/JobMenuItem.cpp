/*
 * Fills, refreshes and empties one list row around its own optional job. Setting a job shows the
 * row and clearing it hides the row, while the button hands a copy of the job to the game manager.
 * Text, icon and note handles are each checked before use, so a row may lack some of them.
 */
#include "objectives/JobMenuItem.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(JobMenuItem) {
    type.method("updateSelf", &JobMenuItem::updateSelf);
    type.method("setTrailerEvent", &JobMenuItem::setTrailerEvent);
    type.method("startJobEvent", &JobMenuItem::startJobEvent);
}

std::string JobMenuItem::costRewardLine(const Job& shown) {
    return std::to_string(shown.cost) + "$/" + std::to_string(shown.reward) + "$";
}

void JobMenuItem::setupItem(const Job& shown) {
    job = shown;
    if (titleText) {
        titleText->text = shown.title;
    }
    // Works from the stored job, so the assignment above has to come first.
    updateSelf();
    if (itemIcon) {
        const GameScript* script = GameScript::instance();
        const ui::Sprite* icon = script != nullptr ? script->getSpriteByType(shown.item) : nullptr;
        // An unknown item gets an empty sprite; otherwise a reused row would keep the previous
        // job's icon.
        itemIcon->sprite = icon != nullptr ? *icon : ui::Sprite{};
    }
    if (trailerNote) {
        trailerNote->setActive(shown.needsTrailer);
    }
    gameObject().setActive(true);
}

void JobMenuItem::setupItem() {
    // With no job held, updateSelf and startJobEvent do nothing until the row is filled again.
    job.reset();
    if (titleText) {
        titleText->text.clear();
    }
    if (costRewardText) {
        costRewardText->text.clear();
    }
    gameObject().setActive(false);
}

void JobMenuItem::updateSelf() {
    if (job && costRewardText) {
        costRewardText->text = costRewardLine(*job);
    }
}

void JobMenuItem::setTrailerEvent() {
    if (job) {
        updateSelf();
    } else {
        setupItem();
    }
}

void JobMenuItem::startJobEvent() {
    if (!job) {
        return;
    }
    // A copy: taking the job closes the page, which may empty this row.
    const Job taken = *job;
    GameManager::instance().startJob(taken);
    if (GameScript* script = GameScript::instance(); script != nullptr && script->levelHintMessage) {
        script->levelHintMessage->text = taken.hintMessage;
    }
}

} // namespace hb
