/*
 * Finds the player's line for a failure reason in a fixed table; water comes before any reason.
 */
#include "ui/FailureStory.hpp"

#include "gameflow/AbstractType.hpp"
#include "gameflow/CheckpointCourse.hpp"
#include "gameflow/ContractType.hpp"
#include "gameflow/FreeType.hpp"
#include "gameflow/GameScript.hpp"

#include <array>
#include <utility>

namespace hb {

std::string FailureStory::tell(const std::string& reason, bool truckInWater) {
    if (truckInWater) {
        return "You drove into the river";
    }
    // Reasons are compared as whole texts, so the keys are the game's own constants and a reworded
    // reason still matches.
    static const std::array<std::pair<std::string_view, const char*>, 6> stories{{
        {AbstractType::trailerBrokenReason, "The trailer broke off"},
        {FreeType::jobTrailerBrokenReason, "The trailer broke off"},
        {CheckpointCourse::timePassedReason, "Time is up"},
        {ContractType::allItemsLostReason, "All the cargo fell off"},
        {FreeType::jobItemsLostReason, "All the cargo fell off"},
        {GameScript::wreckReason, "The truck is wrecked"},
    }};
    for (const auto& [known, story] : stories) {
        if (reason == known) {
            return story;
        }
    }
    // An unknown reason gives an empty line; DeathPopupScript still shows the reason itself.
    return "";
}

} // namespace hb
