#pragma once

#include "gamecore/Level.hpp"
#include "platform/core/Math.hpp"

#include <memory>
#include <string>

namespace hb {

// The level being played and its clock, as the menus set them up and the game manager runs them.
// The game manager names these as its fields; the truck and the HUD read them here.
struct LevelState {
    bool testDrive = false; // free roam without job stations, saved position or respawn
    std::shared_ptr<Level> currentLevel;
    bool isGameFinished = false;
    bool isWin = false;
    std::string failureReason;
    float gameStartTime = 0; // engine time at the level start, s
    float timerTime = 0;     // the level clock, s
    std::string checkPointInfo;
    Vec3 goalPosition{0, 0, 0}; // where the guide arrow points
    std::string gameInfo;
    std::string concreteScene = "Mountains"; // world sections to stream, comma-separated
};

} // namespace hb
