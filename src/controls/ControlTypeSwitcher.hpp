#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "player/GameSettings.hpp"

namespace hb {

// Shows the left/right buttons or the steering wheel, as the control type setting says; a change made
// in the pause menu shows within 40 frames.
class ControlTypeSwitcher : public Behaviour {
    HB_BEHAVIOUR(ControlTypeSwitcher, Behaviour)

public:
    static constexpr int framesBetweenChecks = 40;

    // The wheel only for SWheel, the buttons only for LRButtons, neither for any other type.
    void refreshControls();

    void start() override;
    void update() override;

    HB_FIELD(Handle<GameObject>, steeringWheel, {});
    HB_FIELD(Handle<GameObject>, leftRightButtons, {});

private:
    GameSettings::controlType currentControlType = GameSettings::controlType::None;
    int frameCounter = 0;
};

} // namespace hb
