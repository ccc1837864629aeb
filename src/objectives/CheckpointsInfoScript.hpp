#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// The checkpoint counter on the HUD: shows the game manager's counter text and flashes red for 30
// frames whenever it changes.
class CheckpointsInfoScript : public Behaviour {
    HB_BEHAVIOUR(CheckpointsInfoScript, Behaviour)

public:
    static constexpr int flashFrames = 30;

    void start() override;
    void update() override;

private:
    Color initialColor_ = Color::white();
    Handle<ui::Text> text_;
    int frameCounter_ = 0;
};

} // namespace hb
