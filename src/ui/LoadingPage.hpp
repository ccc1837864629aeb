#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Mask.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb {

// The loading screen's strip of icons, scrolling right without end inside its window; it runs on the
// wall clock, so it also moves while the game's time stands still.
class LoadingPage : public Behaviour {
    HB_BEHAVIOUR(LoadingPage, Behaviour)

public:
    void onEnable() override;
    void update() override;

    HB_FIELD(Handle<ui::RectTransform>, mainIcon, {}); // the strip wraps once this one has left the window
    HB_FIELD(Handle<ui::RectTransform>, icons, {});    // the strip that moves
    HB_FIELD(Handle<ui::Mask>, background, {});        // the window
    HB_FIELD(float, speed, 120.0f, Range{-10000, 10000}, Unit{"px/s"});
};

} // namespace hb
