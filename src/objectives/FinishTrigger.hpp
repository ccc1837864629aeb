#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace hb {

class BestTimeStore;
class Collider;

// A finish line scored with the best-time store: the first entry of the truck or a cargo item adds
// the award, keeps the run's time if it is the best, and a moment later takes the truck out of play.
class FinishTrigger : public Behaviour {
    HB_BEHAVIOUR(FinishTrigger, Behaviour)

public:
    static constexpr float freezeDelay = 3.0f; // s from the entry to freezing the truck

    HB_FIELD(Handle<GameObject>, FinishMenu, {}); // shown on entry; optional
    HB_FIELD(int, AwardedScore, 4300);
    HB_FIELD(Handle<BestTimeStore>, manager, {}); // looked up in the scene when not set

    void start() override;
    void onTriggerEnter(Collider& other) override;

    bool entered() const { return Entered; }

private:
    Routine Finishing();

    bool Entered = false;
};

} // namespace hb
