#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"
#include "platform/render/TextMesh.hpp"

namespace hb {

// Makes the 3D text on its object glow brighter and dimmer in turn, one step per physics step.
class ColorChangeScript : public Behaviour {
    HB_BEHAVIOUR(ColorChangeScript, Behaviour)

public:
    HB_FIELD(float, range, 0.5f, Range{0, 1});         // how far red may move from its start value
    HB_FIELD(float, changeValue, 0.016f, Range{0, 1}); // of r, g and b per physics step

    void start() override;
    void fixedUpdate() override;

private:
    Color startColor_;
    Handle<TextMesh> textMesh_;
    bool toDown_ = true;
};

} // namespace hb
