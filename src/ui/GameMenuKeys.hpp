#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"

namespace hb {

// The keys and gamepad buttons of the level's pages, next to their touch buttons: pause (or Escape)
// opens the pause page while driving and closes the page that is up (the pause page, the world map);
// map opens and closes the world map. The pages that end a level keep to their own buttons. It also
// keeps the pause page's list of keys up to date with the bindings.
class GameMenuKeys : public Behaviour {
    HB_BEHAVIOUR(GameMenuKeys, Behaviour)

public:
    HB_FIELD(Handle<ui::Text>, keyLegend, {}); // on the pause page

    void update() override;

private:
    void showKeyLegend();

    bool pausePageWasUp = false;
};

} // namespace hb
