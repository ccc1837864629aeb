#pragma once

#include <string>
#include <string_view>

namespace hb {

// The texts of the rate-the-game prompt and the flag that the player has dealt with it.
class RateUsUtil {
public:
    static constexpr std::string_view ratingDoneKey = "is_player_rating_done";

    static inline const std::string rateTitle = "Rate Us";
    static inline const std::string rateText =
        "If you enjoy truck driving, please take a moment to rate it. Thanks for your support!";
    static inline const std::string yesText = "Rate";
    static inline const std::string laterText = "Do Later";
    static inline const std::string noText = "NO";

    // The game's page in the application store; set up in the service settings, not in code.
    static std::string rateUrl();

    static bool isRatingDone();
    static void setRatingDone();
    // Where the prompt would open; this build shows none.
    static void showDialog() {}
};

} // namespace hb
