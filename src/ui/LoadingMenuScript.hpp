#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// Holds the loading screen's title and description texts for the scene's designer; the game's code
// reads none of them.
class LoadingMenuScript : public Behaviour {
    HB_BEHAVIOUR(LoadingMenuScript, Behaviour)

public:
    HB_FIELD(Handle<ui::Text>, title, {});
    HB_FIELD(Handle<ui::Text>, description, {});
    HB_FIELD(Handle<TextMesh>, _title, {});
    HB_FIELD(Handle<TextMesh>, _description, {});
};

} // namespace hb
