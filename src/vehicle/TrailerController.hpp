#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "vehicle/CargoLoad.hpp"

#include <string>
#include <vector>

namespace hb {

class TruckController;

// The towed trailer: its cargo, its wheels, brakes and dust, and the break from the truck.
class TrailerController : public Behaviour {
    HB_BEHAVIOUR(TrailerController, Behaviour)

public:
    static constexpr float brokenEventDelay = 2.0f; // s after the break: the rules hear of it
    static constexpr float disableDelay = 5.0f;     // s after the break: the trailer is gone

    HB_FIELD(std::vector<Handle<WheelCollider>>, wheelColliders, {});
    HB_FIELD(std::vector<Handle<Transform>>, wheelTransforms, {}); // entry i follows wheelColliders[i]
    HB_FIELD(std::vector<Handle<Transform>>, itemsList, {}); // cargo templates, by the truck's cargo index
    HB_FIELD(std::string, tagName, "Item");
    // Per wheel at the towing truck's full brake pedal, while hitched: a loaded trailer pushing on the
    // tractor's front brakes alone would need twice the road to stop.
    HB_FIELD(float, brakeTorque, 0, Range{0, 1e6}, Unit{"N·m"});

    // True once a trailer has broken away in this run; cleared when a trailer starts.
    static bool& trailerBroken();

    void enableItems(int itemIndex);
    void deleteCurrentItems();
    void trailerBrokenEvent();
    void disableSelf();
    void smokeEffect();
    int getItemsCurrentCount() const { return cargo_.itemsCurrentCount(); }
    const CargoLoad& cargo() const { return cargo_; }

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerExit(Collider& other) override;
    void onJointBreak(float breakForce) override;

private:
    CargoLoad cargo_;
    Handle<TruckController> currentVehicleController;
    bool hitched_ = true;
};

} // namespace hb
