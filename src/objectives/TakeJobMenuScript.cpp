/*
 * Passes the current station's jobs to the rows by index on every enable; without a station, every
 * row is emptied.
 */
#include "objectives/TakeJobMenuScript.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(TakeJobMenuScript) {}

void TakeJobMenuScript::onEnable() {
    const JobStation* station = GameManager::instance().currentJobPosition.get();
    for (std::size_t i = 0; i < jobMenuItems.size(); ++i) {
        JobMenuItem* row = jobMenuItems[i].get();
        if (row == nullptr) {
            // A missing row still uses up its index, so the job at that index is not listed.
            continue;
        }
        if (station != nullptr && i < station->jobs.size()) {
            row->setupItem(station->jobs[i]);
        } else {
            row->setupItem();
        }
    }
}

} // namespace hb
