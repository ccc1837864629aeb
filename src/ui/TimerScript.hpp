#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// The level clock on the HUD. The main instance also runs the clock every physics step, down when
// the level starts with time on it, else up, and reports when a countdown runs out.
class TimerScript : public Behaviour {
    HB_BEHAVIOUR(TimerScript, Behaviour)

public:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    HB_FIELD(bool, isCounterMainTimer, true);

private:
    bool isDownTimer = false;
    Handle<ui::Text> text;
};

} // namespace hb
