/*
 * Ends a scored run in two stages. The entry handler shows the menu and adds the award at once;
 * the routine it starts saves and reads back the times, waits, then takes away the truck's control
 * and physics. A step whose object is not found is skipped.
 */
#include "objectives/FinishTrigger.hpp"

#include "platform/core/World.hpp"
#include "platform/kit/BestTimeStore.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "vehicle/TruckController.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(FinishTrigger) {}

void FinishTrigger::start() {
    if (manager.get() == nullptr) {
        manager = World::current().findObjectOfType<BestTimeStore>();
    }
}

void FinishTrigger::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Player") && !other.compareTag("Item")) {
        return;
    }
    // The truck and its cargo can bring several colliders through, and without this latch each
    // would add the award again.
    if (Entered) {
        return;
    }
    if (GameObject* menu = FinishMenu.get()) {
        menu->setActive(true);
    }
    if (BestTimeStore* store = manager.get()) {
        store->totalScore += AwardedScore;
        PreferenceStore::current().setInt("AllScore", store->totalScore);
    }
    Entered = true;
    startRoutine(Finishing());
}

Routine FinishTrigger::Finishing() {
    if (BestTimeStore* store = manager.get()) {
        store->saveBestTime();
        // Read after saving, so that the text can show a time this run has just set.
        store->bestTimeText = store->readBestTime();
        store->currentTimeText = store->readCurrentTime();
    }
    co_await seconds(freezeDelay);
    if (auto* truck = World::current().findObjectOfType<TruckController>()) {
        truck->canControl = false;
    }
    if (GameObject* player = GameObject::findWithTag("Player")) {
        if (auto* body = player->getComponent<Rigidbody>()) {
            body->isKinematic = true;
        }
    }
}

} // namespace hb
