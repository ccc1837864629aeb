#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/ui/Sprite.hpp"

namespace hb {

// How the touch buttons show themselves: the picture of a pressed or switched-on button, the one at
// rest, and how long a tapped button keeps its pressed look. The level scene's in-game menu carries
// it and announces itself when it is created.
class TouchButtonLook {
public:
    virtual ~TouchButtonLook() = default;

    virtual const ui::Sprite& pressedSprite() const = 0;
    virtual const ui::Sprite& restingSprite() const = 0;
    virtual float pressedSeconds() const = 0;

    // The look of the running level scene (the game core keeps who carries it); null while none is up.
    static const TouchButtonLook* current();
    // The carrier is a component, so the look goes with it.
    static void announce(const Behaviour& carrier, const TouchButtonLook& look);
};

} // namespace hb
