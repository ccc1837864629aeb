/*
 * Keeps the look in the current game core beside a handle to its carrier, so current() gives null
 * instead of a stale pointer once the carrier is gone.
 */
#include "controls/TouchButtonLook.hpp"

#include "gamecore/GameCore.hpp"

namespace hb {
namespace {
struct Carrier {
    Handle<const Behaviour> component;
    const TouchButtonLook* look = nullptr;
};
} // namespace

const TouchButtonLook* TouchButtonLook::current() {
    const Carrier& carrier = GameCore::current().get<Carrier>();
    return carrier.component ? carrier.look : nullptr;
}

void TouchButtonLook::announce(const Behaviour& carrier, const TouchButtonLook& look) {
    GameCore::current().get<Carrier>() = {&carrier, &look};
}

} // namespace hb
