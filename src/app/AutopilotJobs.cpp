/*
 * Plays the job menus for the autopilot and tells it where to drive. Each call of goal first acts
 * on an open page, then answers with the running job's destination or else the nearest active
 * station not yet tried. The tried_ list ties the steps together: chooseJob adds a station that
 * has nothing suitable, nearestStation passes it over, and a started job clears the list.
 */
#include "app/AutopilotJobs.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "objectives/JobPositionScript.hpp"
#include "objectives/TakeJobMenuScript.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "player/PlayerModel.hpp"

#include <algorithm>
#include <limits>

namespace hb::app {

namespace {
bool shown(const Handle<GameObject>& page) {
    return page && page->activeInHierarchy();
}
} // namespace

bool AutopilotJobs::freeRoam() {
    const GameManager& manager = GameManager::instance();
    return manager.currentLevel && manager.currentLevel->gameType() == "free" && !manager.testDrive;
}

bool AutopilotJobs::tried(JobStation& station) const {
    return std::ranges::find(tried_, Handle<JobStation>(&station)) != tried_.end();
}

// Uses GameScript's instance unchecked, as nearestStation does: goal has made sure that there is
// one.
void AutopilotJobs::chooseJob() {
    GameScript& script = *GameScript::instance();
    if (!jobList_) {
        jobList_ = World::current().findObjectOfType<TakeJobMenuScript>();
    }
    const TruckController* truck = script.currentVehicleController.get();
    const bool towing = truck != nullptr && truck->hasTrailer;
    const int money = PlayerModel::instance().money();
    if (jobList_) {
        for (const Handle<JobMenuItem>& row : jobList_->jobMenuItems) {
            // Takes the first row that fits, not the best: a job that needs a trailer only while
            // towing, and a cost up to all the money, so with 500 a job at 500 is taken and one at
            // 501 passed over.
            if (row && row->job && (towing || !row->job->needsTrailer) && row->job->cost <= money) {
                row->startJobEvent();
                return;
            }
        }
    }
    // Nothing fits, or there is no list: without this entry nearestStation could send the truck
    // straight back here.
    tried_.push_back(GameManager::instance().currentJobPosition);
    script.closeTakeAJobMenu();
}

std::optional<Vec3> AutopilotJobs::nearestStation(Vec3 truckPosition) const {
    std::optional<Vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Handle<JobStation>& station : GameScript::instance()->jobPositions) {
        // An empty handle or another kind of station gives null here and is skipped.
        auto* script = dynamic_cast<JobPositionScript*>(station.get());
        if (script == nullptr || !script->isActive() || tried(*script)) {
            continue;
        }
        const Vec3 place = script->transform().position();
        const float d = glm::length(place - truckPosition);
        if (d < bestDistance) {
            bestDistance = d;
            best = place;
        }
    }
    // Empty when no active station is left untried.
    return best;
}

std::optional<Vec3> AutopilotJobs::goal(Vec3 truckPosition) {
    GameScript* script = GameScript::instance();
    if (script == nullptr || !freeRoam() || script->jobPositions.empty()) {
        return std::nullopt;
    }
    GameManager& manager = GameManager::instance();
    // One page is handled per call: the contract page opened below is dealt with by a later call.
    if (shown(script->contractPage)) {
        chooseJob();
    } else if (shown(script->enterJobPositionPage) && !manager.isJobStarted) {
        script->openContractPageEvent();
    }
    // Asked again after the menus, so a job that chooseJob has just started gives its destination
    // in the same call. Stations given up earlier count again from here, as money or trailer may
    // have changed.
    if (manager.isJobStarted) {
        tried_.clear();
        return manager.jobDestinationPosition;
    }
    return nearestStation(truckPosition);
}

} // namespace hb::app
