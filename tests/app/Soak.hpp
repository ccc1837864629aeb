#pragma once

// A long session of scene changes in one process: the autopilot plays level after level and every level
// is left in turn by each way out. Shared by the short soak of the tests and the long one of the
// benchmarks. Plain C++, no test framework.

#include "PlaySession.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace hb::test {

// What a long session could pile up, sampled at the same moment of each level.
struct Footprint {
    long residentKb = 0;
    long heapKb = 0;         // in use by the game's allocations
    std::size_t objects = 0; // in every scene, the survivors' included
    std::size_t behaviours = 0;
    std::size_t voices = 0; // sounds holding a source of the device
    std::size_t scenes = 0;

    // Everything but the memory, which only the allocator decides exactly.
    bool sameCounts(const Footprint& other) const {
        return objects == other.objects && behaviours == other.behaviours && voices == other.voices &&
               scenes == other.scenes;
    }
};

inline long residentKb() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The same outcome, and times at most a few physics steps apart: a restart while the truck steers
// carries the steering into the next start, since the control state lives through scene loads.
inline bool sameOutcome(const LevelResult& a, const LevelResult& b) {
    constexpr double steps = 0.25; // s
    return a.name == b.name && a.win == b.win && a.stars == b.stars && a.failureReason == b.failureReason &&
           std::abs(a.timerTime - b.timerTime) <= steps && std::abs(a.duration - b.duration) <= steps;
}

// The result of the level played alone, at the start of a run.
inline LevelResult freshResult(int level) {
    PlaySession session(true);
    if (!session.launchLevel(level)) {
        return {};
    }
    return session.playToTheEnd();
}

class Soak {
public:
    // How each level is left, in turn.
    enum class Way { RestartWhileDriving, RestartAfterTheEnd, NextLevelAfterTheEnd };
    static constexpr int ways = 3;
    static constexpr double footprintAt = 2.0; // s after the level starts: its world sections are in

    struct Step {
        int level = 0;
        Way way = Way::RestartWhileDriving;
        Footprint footprint;
        std::optional<LevelResult> result; // for the ways that play to the end
        bool left = false;                 // a new level scene runs after the step
        double changeSeconds = 0;          // wall clock from the button to the new level scene
    };

    bool start(int level) { return session.launchLevel(level); }

    Step step() {
        Step done;
        done.level = GameManager::instance().getCurrentLevel().id();
        done.way = static_cast<Way>(steps_++ % ways);
        session.seconds(footprintAt);
        done.footprint = footprint();
        if (done.way == Way::RestartWhileDriving) {
            session.seconds(3.0);
            session.menus().pause(true);
        } else {
            done.result = session.playToTheEnd();
        }
        const auto pressed = std::chrono::steady_clock::now();
        if (done.way == Way::NextLevelAfterTheEnd && done.result->win) {
            session.menus().nextLevel();
        } else {
            session.menus().Restart();
        }
        done.left = session.untilTheNextLevelScene();
        done.changeSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
        return done;
    }

    Footprint footprint() {
        World& world = session.run.world;
        Footprint sample;
        sample.residentKb = residentKb();
        sample.heapKb = static_cast<long>(mallinfo2().uordblks / 1024);
        sample.objects = world.allObjects().size();
        sample.behaviours = world.findObjectsOfType<Behaviour>(true).size();
        sample.voices = session.sound.sourcesInUse();
        sample.scenes = world.scenes().size();
        return sample;
    }

    PlaySession session{true};

private:
    int steps_ = 0;
};

} // namespace hb::test
