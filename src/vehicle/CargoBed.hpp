#pragma once

#include "platform/core/FieldInfo.hpp"
#include "platform/core/Transform.hpp"
#include "vehicle/CargoLoad.hpp"

#include <optional>
#include <string>
#include <vector>

namespace hb {

class Collider;
class GameObject;

// The truck bed's cargo: the templates by cargo index, the load aboard, and the truck's own mass,
// which a job's cargo adds to.
class CargoBed {
public:
    struct Tuning {
        HB_RECORD(Tuning)
        HB_FIELD(std::vector<Handle<Transform>>, itemsList, {}); // cargo templates, by cargo index
        HB_FIELD(std::string, tagName, "Item");
    };
    struct State {
        CargoLoad load;
        float initialWeight = 0; // the truck's mass at start-up, kg
    };

    // Loads cargo set index on the bed; see CargoLoad::load.
    void load(int index, const GameObject& owner) { state.load.load(tuning.itemsList, index, owner); }
    void unload() { state.load.unload(); }
    // A collider left the bed's volume: the share of the load still aboard, for one of its items.
    std::optional<float> itemLeft(Collider& other) {
        return state.load.itemLeftVolume(other, tuning.tagName);
    }

    Tuning tuning;
    State state;
};

} // namespace hb
