#pragma once

#include "platform/core/Behaviour.hpp"

namespace hb {

// Switches its object off when it wakes on a platform whose flag is false.
class PlatformHider : public Behaviour {
    HB_BEHAVIOUR(PlatformHider, Behaviour)

public:
    HB_FIELD(bool, showInEditor, true);
    HB_FIELD(bool, showInIOS, true);
    HB_FIELD(bool, showInAndroid, true);
    HB_FIELD(bool, showInWP8, true);
    HB_FIELD(bool, showInWebGL, true);

    // The flag of the platform this build runs on.
    bool shownHere() const;

    void awake() override;
};

} // namespace hb
