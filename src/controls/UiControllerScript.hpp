#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// Operations for button callbacks: each sets one value of the control state. None sets a flag back;
// a frame without touches or a touch item's release does.
class UiControllerScript : public Behaviour {
    HB_BEHAVIOUR(UiControllerScript, Behaviour)

public:
    void refresh();
    void reverse();
    void frontLight(); // toggles the headlights
    void switchCamera();
    void gasPedal();
    void rollRight();
    void rollLeft();
};

} // namespace hb
