#pragma once

#include "gamecore/Job.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <optional>
#include <string>

namespace hb {

// One row of the contract page's job list: the job's title, its cost and reward, the icon of its
// cargo, and the button that takes it. Hidden while it holds no job.
class JobMenuItem : public Behaviour {
    HB_BEHAVIOUR(JobMenuItem, Behaviour)

public:
    HB_FIELD(Handle<ui::Text>, titleText, {});
    HB_FIELD(Handle<ui::Text>, costRewardText, {});
    HB_FIELD(Handle<ui::Image>, itemIcon, {});
    // Optional: shown on the rows of jobs that need a trailer.
    HB_FIELD(Handle<GameObject>, trailerNote, {});
    std::optional<Job> job; // none while the row is empty

    // "500$/1500$": the cost, then the reward, each rounded to a whole number.
    static std::string costRewardLine(const Job& job);

    void setupItem(const Job& shown);
    void setupItem();
    void updateSelf();
    void setTrailerEvent();
    // The row's button: takes the job, and whatever the answer, puts its hint on the level hint line.
    void startJobEvent();
};

} // namespace hb
