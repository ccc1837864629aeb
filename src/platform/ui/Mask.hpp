#pragma once

// Cuts off the drawing of everything below its object outside its rectangle (the axis-aligned box of
// its world corners), and stops pointer events there. Its own graphic shows unless showMaskGraphic is
// off. Masks nest: a child mask cuts within its parent's.

#include "platform/core/Behaviour.hpp"

namespace hb::ui {

class Mask : public Behaviour {
    HB_BEHAVIOUR(Mask, Behaviour)

public:
    bool showMaskGraphic = true;
};

} // namespace hb::ui
