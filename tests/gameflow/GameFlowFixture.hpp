#pragma once

#include "RecordedHint.hpp"
#include "gamecore/Levels.hpp"
#include "gamecore/Registry.hpp"
#include "gamecore/Vehicles.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "objectives/JobPositionScript.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "player/FreshRun.hpp"
#include "player/GameSettings.hpp"
#include "player/PlayerModel.hpp"
#include "services/NativeController.hpp"
#include "services/SoundEffects.hpp"
#include "vehicle/TrailerController.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

// The recording hint line behind one of the level controller's hint lines.
inline const RecordedHint& recordedHint(const Handle<HintLine>& line) {
    return dynamic_cast<const RecordedHint&>(*line);
}

inline Level makeLevel(std::string name, Level::GameType type, std::string vehicle) {
    Level level(std::move(name), type, "StartingScene");
    level.vehicle = std::move(vehicle);
    return level;
}

// One level of each game type, a second racing level, the free one, then a last racing level.
inline std::vector<Level> catalogueFixture() {
    Level offroad = makeLevel("Hill climb", Level::GameType::Offroad, "Man TGX");
    offroad.price = 1000;
    offroad.goodFinishTime = 100;
    offroad.gameTimeLimit = 120;
    offroad.concreteScene = "Mountains";
    Level racing = makeLevel("Sprint", Level::GameType::Racing, "Man TGX");
    racing.price = 500;
    racing.goodFinishTime = 60;
    racing.concreteScene = "Desert,Bridges";
    Level checkpoints = makeLevel("Gates", Level::GameType::Checkpoints, "Scania R730");
    checkpoints.neededCheckpointsCount = 2;
    checkpoints.goodFinishTime = 100;
    checkpoints.gameTimeLimit = 200;
    Level contract = makeLevel("Delivery", Level::GameType::Contract, "Daf XF105");
    contract.minItemPercent = 30;
    Level night("Night run", Level::GameType::Racing, "night city");
    night.vehicle = "Iveco Stralis";
    night.price = 2500;
    night.goodFinishTime = 90;
    Level free = makeLevel("Free ride", Level::GameType::Free, "Man TGM");
    Level last = makeLevel("Finale", Level::GameType::Racing, "Komatsu HA250");
    last.concreteScene = "Finale world";
    return {offroad, racing, checkpoints, contract, night, free, last};
}

enum LevelId {
    offroadLevel = 0,
    racingLevel = 1,
    checkpointsLevel = 2,
    contractLevel = 3,
    nightLevel = 4,
    freeLevel = 5,
    lastLevel = 6
};

// A fresh run (after the first run) with the fixture catalogue and a silent sound device.
class GameFlowTest : public testing::Test {
protected:
    // The player model exists before the test, so its first-run "Install" is not among the test's events.
    GameFlowTest() {
        PlayerModel::instance();
        AnalyticsService::current().clearEvents();
    }

    GameManager& game() { return GameManager::instance(); }
    PlayerModel& player() { return PlayerModel::instance(); }
    PreferenceStore& store() { return run.store(); }

    // Starts catalogue level id without a level scene around it.
    void startLevel(int id) {
        game().setCurrentLevel(id);
        game().awakeGame();
    }

    // The scene's event sounds, with the game's win and death sounds.
    SoundEffects& addSoundEffects() {
        GameObject& object = GameObject::createUnattached("SoundEffects");
        object.addComponent<AudioSource>();
        SoundEffects& effects = object.addComponent<SoundEffects>();
        effects.winSound = {"sounds/win.wav"};
        effects.deathSound = {"sounds/death.wav"};
        run.world.attach(object, *run.world.activeScene());
        return effects;
    }

    std::size_t soundsPlaying() const { return device.sourcesInUse(); }

    FreshRun run;
    Levels catalogue{catalogueFixture()};
    AudioDevice device{AudioOutput::Silent};
};

} // namespace hb::test
