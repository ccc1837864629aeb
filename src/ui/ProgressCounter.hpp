#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"
#include "ui/CargoTally.hpp"
#include "vehicle/TrailerController.hpp"

#include <optional>
#include <string>

namespace hb {

// The HUD box that counts what the level asks for: the cargo still aboard ("7/8" over "LOGS") on a
// contract level, the gates passed on another level with gates, and nothing, with the box hidden, on
// a level with neither. It sits on the HUD page, above the box it shows and hides.
class ProgressCounter : public Behaviour {
    HB_BEHAVIOUR(ProgressCounter, Behaviour)

public:
    HB_FIELD(Handle<GameObject>, box, {});
    HB_FIELD(Handle<GameObject>, gatesCounter, {}); // the text the gate count writes itself
    HB_FIELD(Handle<ui::Text>, cargoCounter, {});
    HB_FIELD(Handle<ui::Text>, label, {});

    // What a contract level's cargo is called on the box, by its cargo set.
    static const char* cargoName(int itemIndex);

    void update() override;

private:
    enum class Shows { Nothing, Gates, Cargo };
    void show(Shows what);
    std::optional<CargoTally> cargoAboard();

    Shows shown_ = Shows::Nothing;
    bool shownOnce_ = false;
    Handle<TrailerController> trailer_;
    int shownCurrent_ = -1;
    int shownTotal_ = -1;
};

} // namespace hb
