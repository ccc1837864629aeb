#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/scene/Survivor.hpp"
#include "services/AdsUtil.hpp"

#include <memory>
#include <string>

namespace hb {

// The game's bridge to the analytics and advert services, on an object of its own. The first
// controller created survives every scene load; later copies remove themselves.
class NativeController : public Behaviour {
    HB_BEHAVIOUR(NativeController, Behaviour)

public:
    // True until a surviving controller exists.
    static bool firstObject() { return survivor_.get() == nullptr; }
    // Made once in a run, by the surviving controller; null before.
    static AdsUtil* adsUtil();

    // Records the event with no parameters and logs "analytics: " + name.
    static void trackEvent(const std::string& name);
    // Asks for an interstitial; nothing happens before a controller exists.
    static void showInterstitial();

    void awake() override;

private:
    static Survivor<NativeController> survivor_;
};

} // namespace hb
