#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace hb {

// Minutes and seconds since the text appeared, as MM:SS.
class TimerUp : public Behaviour {
    HB_BEHAVIOUR(TimerUp, Behaviour)

public:
    void start() override;
    void update() override;

    HB_FIELD(Handle<ui::Text>, textField, {});

private:
    float startTime = 0;
    std::string textTime;
    float guiTime = 0;
    float minutes = 0;
    float seconds = 0;
    float fraction = 0; // hundredths of the current second
};

} // namespace hb
