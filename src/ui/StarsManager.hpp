#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <vector>

namespace hb {

// The stars of a won level, popping in one by one. Counted in frames, so they also appear while
// time stands still under the win page.
class StarsManager : public Behaviour {
    HB_BEHAVIOUR(StarsManager, Behaviour)

public:
    static constexpr int framesPerStar = 25;

    // Shows the next star with a click.
    void showStars();

    void update() override;

    HB_FIELD(std::vector<Handle<GameObject>>, stars, {}); // in display order, all inactive at first

private:
    int currentStar = 0;
    int frameCounter = 0;
};

} // namespace hb
