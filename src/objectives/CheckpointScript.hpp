#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"

namespace hb {

class CheckpointBornPositionScript;
class Collider;

// A gate the truck drives through. It reports itself when it starts, counts its pass a moment after
// the truck enters, then shrinks away (flying off or fading) and is removed.
class CheckpointScript : public Behaviour {
    HB_BEHAVIOUR(CheckpointScript, Behaviour)

public:
    HB_FIELD(float, timeToAdd, 0, Unit{"s"}); // added to the level clock on top of the level's own amount
    HB_FIELD(bool, flyAnimation, true);       // after the pass it flies up and to the side
    HB_FIELD(bool, fadeAnimation, false);     // after the pass its material fades out
    HB_FIELD(float, makePassedTime, 0.2f, Unit{"s"}); // from the entry to counting the pass
    HB_FIELD(float, lateDestroyTime, 2, Unit{"s"});   // from the entry to removing the checkpoint

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void makePassed();
    void lateDestroy();
    void setParentPosition(CheckpointBornPositionScript* parent);

    bool passed() const { return passed_; }

private:
    void switchCollidersOff();

    bool passed_ = false;
    bool entered_ = false;
    Handle<CheckpointBornPositionScript> parentPosition_;
};

} // namespace hb
