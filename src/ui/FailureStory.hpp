#pragma once

#include <string>

namespace hb {

// What happened, in a player's words, for the failure page to show above the game's own reason:
// "You drove into the river", "The trailer broke off", "Time is up". Empty for a reason it does not
// know.
class FailureStory {
public:
    static std::string tell(const std::string& reason, bool truckInWater);
};

} // namespace hb
