/*
 * Compares the message's active state with the store's saving state on each update and calls
 * setActive only when they disagree.
 */
#include "ui/SaveWarning.hpp"

#include "platform/store/PreferenceStore.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(SaveWarning) {}

void SaveWarning::update() {
    GameObject* shown = message.get();
    const bool cannotSave = !PreferenceStore::current().saving();
    if (shown != nullptr && shown->activeSelf() != cannotSave) {
        shown->setActive(cannotSave);
    }
}

} // namespace hb
