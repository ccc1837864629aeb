#pragma once

#include "objectives/JobMenuItem.hpp"
#include "platform/core/Behaviour.hpp"

#include <vector>

namespace hb {

// The contract page's job list: each time the page opens, its fixed rows fill with the jobs of the
// station the truck is at, in order; rows beyond the station's jobs hide, jobs beyond the rows are
// not listed.
class TakeJobMenuScript : public Behaviour {
    HB_BEHAVIOUR(TakeJobMenuScript, Behaviour)

public:
    HB_FIELD(std::vector<Handle<JobMenuItem>>, jobMenuItems, {});

    void onEnable() override;
};

} // namespace hb
