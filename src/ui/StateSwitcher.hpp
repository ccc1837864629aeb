#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <string>
#include <vector>

namespace hb {

// Shows exactly one of a list of alternative objects.
class StateSwitcher : public Behaviour {
    HB_BEHAVIOUR(StateSwitcher, Behaviour)

public:
    // Hides every state, then shows the one at index (none for an index outside the list).
    void SwitchState(int index);
    // The first state of that name, ignoring letter case; no match changes nothing.
    void SwitchState(const std::string& name);

    HB_FIELD(std::vector<Handle<GameObject>>, states, {});
};

} // namespace hb
