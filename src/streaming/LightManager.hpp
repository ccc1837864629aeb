#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"
#include "streaming/LightShaft.hpp"

#include <vector>

namespace hb {

// Gives a scene's light shafts one common target.
class LightManager : public Behaviour {
    HB_BEHAVIOUR(LightManager, Behaviour)

public:
    HB_FIELD(Handle<Transform>, target, {});
    HB_FIELD(std::vector<Handle<LightShaft>>, lighShaft, {});

    // Scene events carry no object, so only code calls it.
    void SetTarget(Handle<Transform> val);

    void start() override;
};

} // namespace hb
