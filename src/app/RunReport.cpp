/*
 * Turns the report's fields into one JSON object and writes it to disk as indented text. Values
 * that may be absent are handled in two ways: level and allocationsPerFrame stay in the object as
 * null, while scenarioError and startError appear only when they hold text.
 */
#include "app/RunReport.hpp"

#include "platform/core/Log.hpp"

#include <fstream>

namespace hb::app {

nlohmann::json RunReport::toJson() const {
    nlohmann::json out = {
        {"scene", scene},
        {"loadedScenes", loadedScenes},
        {"level", nullptr},
        {"finished", finished},
        {"win", win},
        {"stars", stars},
        {"failureReason", failureReason},
        {"money", money},
        {"totalExperience", totalExperience},
        {"timerTime", timerTime},
        {"gameTime", gameTime},
        {"realTime", realTime},
        {"frames", frames},
        {"timeScale", timeScale},
        {"activePanels", activePanels},
        {"vehicle", vehicle},
        {"vehiclePosition", vehiclePosition},
        {"vehicleSpeed", vehicleSpeed},
        {"analytics", analytics},
        {"sounds", sounds},
        {"errors", errors},
        {"store", store},
        {"frameTimeMedianMs", performance.frameTimeMedianMs},
        {"frameTimeP99Ms", performance.frameTimeP99Ms},
        {"physicsStepMedianMs", performance.physicsStepMedianMs},
        {"simulationStepMedianMs", performance.simulationStepMedianMs},
        {"drawCallsPerFrame", performance.drawCallsPerFrame},
        {"drawCallsMost", performance.mostDrawCalls},
        {"allocationsPerFrame", nullptr},
        {"steadyFrames", performance.steadyFrames},
    };
    // A count of 0 is written as 0, so a reader can tell it from null, which means nothing was
    // counted.
    if (performance.allocationsPerFrame) {
        out["allocationsPerFrame"] = *performance.allocationsPerFrame;
    }
    if (level) {
        out["level"] = {{"id", level->id}, {"name", level->name}, {"gameType", level->gameType}};
    }
    if (!scenarioError.empty()) {
        out["scenarioError"] = scenarioError;
    }
    if (!startError.empty()) {
        out["startError"] = startError;
    }
    return out;
}

bool RunReport::write(const std::string& path) const {
    // An earlier report at the same path is replaced. With dump()'s default error handler, text
    // that is not UTF-8 would throw and no report would be written.
    std::ofstream file(path, std::ios::trunc);
    // Replacement characters for text that is not UTF-8 (a vehicle name from a damaged store).
    file << toJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // seen by the test below; a failed open is caught there too.
    file.close();
    if (!file) {
        Log::error("report " + path + ": cannot be written");
        return false;
    }
    return true;
}

} // namespace hb::app
