/*
 * Shows one mission of the catalogue on the mission map and starts it. setup looks up the level by
 * levelId and fills in name, state and stars; startMission relies on that stored level, writes the
 * choice into the shared GameManager and only then has MenuUI load the scene. Whether a mission is
 * locked is worked out anew each time from the experience earned in the one before it.
 */
#include "ui/MissionObject.hpp"

#include "gamecore/Levels.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "player/GameSettings.hpp"
#include "services/SoundEffects.hpp"
#include "ui/MenuUI.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MissionObject) {
    type.method("setup", &MissionObject::setup);
    type.method("startMission", &MissionObject::startMission);
}

namespace {
constexpr const char* lockedText = "Locked";
} // namespace

void MissionObject::start() {
    setup();
}

// Level 3 opens once level 2 has earned experience above 0. Level 0 has no predecessor and is
// open; a predecessor missing from the catalogue keeps the level locked.
bool MissionObject::isLocked() const {
    if (levelId < 1 || GameSettings::unlockAll) {
        return false;
    }
    const std::shared_ptr<Level> previous = Levels::instance().getByIndex(levelId - 1);
    return previous == nullptr || previous->getExperience() <= 0;
}

void MissionObject::setup() {
    level = Levels::instance().getByIndex(levelId);
    if (level == nullptr) {
        Log::error("MissionObject: the catalogue has no level " + std::to_string(levelId));
        return;
    }
    const bool locked = isLocked();
    const std::string shownName = locked ? lockedText : level->name;
    if (name) {
        name->text = shownName;
    }
    if (stateSwitcher) {
        // The switcher is addressed by state name here: the locked text, or the level's game type.
        stateSwitcher->SwitchState(locked ? shownName : level->gameType());
    }
    const int earned = locked ? 0 : level->getExperience();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            // With 2 earned, the stars at positions 0 and 1 light up and the rest go dark.
            stars[i]->setActive(static_cast<int>(i) < earned);
        }
    }
}

void MissionObject::startMission() {
    // The level is null when setup has not run or found nothing in the catalogue.
    if (level == nullptr || isLocked()) {
        SoundEffects::play(&SoundEffects::buttonClickFail);
        return;
    }
    GameManager& game = GameManager::instance();
    const std::string before = game.concreteScene;
    Log::info("<color=orange>" + level->concreteScene + " hyp is " + before + "</color>");
    game.concreteScene = level->concreteScene;
    Log::info("<color=orange>" + level->concreteScene + " but now is " + game.concreteScene + "</color>");
    SoundEffects::play(&SoundEffects::buttonClick2);
    game.testDrive = false;
    game.setCurrentLevel(levelId);
    if (MenuUI* menu = MenuUI::instance()) {
        menu->loadBehindTheLoadingPage(level->scene);
    } else {
        Log::error("MissionObject: no menu to load \"" + level->scene + "\" from");
    }
}

} // namespace hb
