#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {

// A pedal graphic that sinks to 80 % while its axis of the control state is 1 and springs back after,
// smoothed per frame.
class PedalScript : public Behaviour {
    HB_BEHAVIOUR(PedalScript, Behaviour)

public:
    void start() override;
    void update() override;

protected:
    // The axis of the control state this pedal shows.
    virtual float axis() const = 0;

private:
    Vec3 scale{1.0f}; // the graphic's scale at start
};

} // namespace hb
