#pragma once

// Trips between the menu and a level in one headless session, as a player makes them: the first
// mission tile into level 0, a little driving, the pause page's menu button back. Shared by the test
// of what each trip leaves behind and the benchmark of the memory over many trips. Plain C++.

#include "Soak.hpp"
#include "services/MusicScript.hpp"
#include "services/NativeController.hpp"
#include "services/SoundEffects.hpp"
#include "ui/CarSelect.hpp"

namespace hb::test {

class MenuTrips {
public:
    // What the menu holds at the same moment of each visit.
    struct Visit {
        Footprint footprint;
        std::size_t menus = 0; // menu controllers
        std::size_t carousels = 0;
        std::size_t music = 0; // each of the run-long objects, counted
        std::size_t services = 0;
        std::size_t sounds = 0;
        bool reachedLevel = false; // the trip after this visit went into the level and back
    };

    bool start() { return session.openMenu(); }

    Visit trip() {
        Visit visit;
        MenuUI::instance()->openPage("MissionsPage");
        session.seconds(0.5);
        World& world = session.run.world;
        visit.footprint = soak_.footprint();
        visit.menus = world.findObjectsOfType<MenuUI>(true).size();
        visit.carousels = world.findObjectsOfType<CarSelect>(true).size();
        visit.music = world.findObjectsOfType<MusicScript>(true).size();
        visit.services = world.findObjectsOfType<NativeController>(true).size();
        visit.sounds = world.findObjectsOfType<SoundEffects>(true).size();
        session.tile(0).startMission();
        if (!session.untilTheNextLevelScene()) {
            return visit;
        }
        session.seconds(1.0);
        session.menus().pause(true);
        session.menus().MenuButton();
        visit.reachedLevel = session.untilTheMenu();
        return visit;
    }

    PlaySession& session = soak_.session;

private:
    Soak soak_;
};

} // namespace hb::test
