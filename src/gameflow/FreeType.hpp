#pragma once

#include "gameflow/AbstractType.hpp"

namespace hb {

// "free": never won or lost; losing the cargo or the trailer fails the running job, and a delivered
// job pays by the share of cargo last reported.
class FreeType : public AbstractType {
public:
    static constexpr const char* jobItemsLostReason = "Contact Failed, all items have been lost";
    static constexpr const char* jobTrailerBrokenReason = "Contact Failed, trailer broken";

    void gameStart() override;
    void updateContractPercent(float percent) override;
    void trailerBroken() override;
    float calculateContractRewardMultiplier() override;

private:
    float itemsPercent = 100;
};

} // namespace hb
