#include "ui/ProgressCounter.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/core/World.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ProgressCounter) {}

const char* ProgressCounter::cargoName(int itemIndex) {
    switch (itemIndex) {
    case 0:
        return "LOGS";
    case 1:
    case 2:
        return "BARRELS";
    default:
        return "CRATES";
    }
}

bool ProgressCounter::cargoAboard(int& current, int& total) {
    const GameScript* script = GameScript::instance();
    const TruckController* truck = script != nullptr ? script->currentVehicleController.get() : nullptr;
    if (truck == nullptr) {
        return false;
    }
    if (GameManager::instance().getCurrentLevel().hasTrailer) {
        if (!trailer_) {
            trailer_ = findObjectOfType<TrailerController>();
        }
        if (const TrailerController* trailer = trailer_.get()) {
            current = trailer->cargo().itemsCurrentCount();
            total = trailer->cargo().itemsCount();
            return total > 0;
        }
    }
    current = truck->cargo().itemsCurrentCount();
    total = truck->cargo().itemsCount();
    return total > 0;
}

void ProgressCounter::update() {
    GameManager& game = GameManager::instance();
    const Level& level = game.getCurrentLevel();
    int current = 0;
    int total = 0;
    // A contract is won by its cargo, whatever gates its road has.
    if (level._gameType == Level::GameType::Contract && cargoAboard(current, total)) {
        show(Shows::Cargo);
        if (ui::Text* counter = cargoCounter.get();
            counter && (current != shownCurrent_ || total != shownTotal_)) {
            counter->text = std::to_string(current) + "/" + std::to_string(total);
            shownCurrent_ = current;
            shownTotal_ = total;
        }
    } else if (!game.checkPointInfo.empty()) {
        show(Shows::Gates);
    } else {
        show(Shows::Nothing);
    }
}

void ProgressCounter::show(Shows what) {
    if (what == shown_ && shownOnce_) {
        return;
    }
    shown_ = what;
    shownOnce_ = true;
    if (GameObject* shownBox = box.get()) {
        shownBox->setActive(what != Shows::Nothing);
    }
    if (GameObject* gates = gatesCounter.get()) {
        gates->setActive(what == Shows::Gates);
    }
    if (ui::Text* counter = cargoCounter.get()) {
        counter->gameObject().setActive(what == Shows::Cargo);
    }
    if (ui::Text* caption = label.get()) {
        caption->text =
            what == Shows::Cargo ? cargoName(GameManager::instance().getCurrentLevel().itemIndex) : "GATES";
    }
}

} // namespace hb
