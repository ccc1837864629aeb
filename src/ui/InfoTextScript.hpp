#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/render/TextMesh.hpp"

#include <string>

namespace hb {

// A 3D text in the world that mirrors the game manager's info line.
class InfoTextScript : public Behaviour {
    HB_BEHAVIOUR(InfoTextScript, Behaviour)

public:
    void start() override;
    void update() override;

private:
    std::string info; // shown now
    Handle<TextMesh> textMesh;
};

} // namespace hb
