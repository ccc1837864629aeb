/*
 * Decides on each update what the HUD box displays and touches its parts only on a change. On a
 * contract level cargoAboard() may supply a tally, and having one selects the cargo display;
 * otherwise recorded checkpoints select the gates, and with neither the box is hidden. show()
 * switches the objects and the caption, while update() writes the cargo figures.
 */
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

std::optional<CargoTally> ProgressCounter::cargoAboard() {
    const GameScript* script = GameScript::instance();
    const TruckController* truck = script != nullptr ? script->currentVehicleController.get() : nullptr;
    // The trailer is looked up only when the level has one and none is held yet, so the search is
    // not repeated once it has succeeded.
    if (truck != nullptr && !trailer_ && GameManager::instance().getCurrentLevel().hasTrailer) {
        trailer_ = findObjectOfType<TrailerController>();
    }
    return CargoTally::of(truck, trailer_.get());
}

void ProgressCounter::update() {
    GameManager& game = GameManager::instance();
    const Level& level = game.getCurrentLevel();
    const std::optional<CargoTally> cargo =
        level._gameType == Level::GameType::Contract ? cargoAboard() : std::nullopt;
    // A contract is won by its cargo, whatever gates its road has.
    if (cargo) {
        show(Shows::Cargo);
        // The remembered figures start at -1, so the first tally is written even when it is 0/0;
        // later the string is rebuilt only when a figure changes.
        if (ui::Text* counter = cargoCounter.get();
            counter && (cargo->aboard != shownCurrent_ || cargo->loaded != shownTotal_)) {
            counter->text = std::to_string(cargo->aboard) + "/" + std::to_string(cargo->loaded);
            shownCurrent_ = cargo->aboard;
            shownTotal_ = cargo->loaded;
        }
    } else if (!game.checkPointInfo.empty()) {
        show(Shows::Gates);
    } else {
        show(Shows::Nothing);
    }
}

void ProgressCounter::show(Shows what) {
    // shown_ starts as Nothing, so without shownOnce_ a first call with Nothing would return here
    // and leave the box as the scene had it.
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
