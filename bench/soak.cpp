// The long soak of scene changes: STEPS (default 200) restarts and next-level steps in one headless
// session with the autopilot driving between them (each level left in turn by a restart from the
// pause page 5 s in, a restart from the win page and the next level from the win page), against each
// level played alone at the start of a run. Prints the outcomes, what the session holds at each start
// of the first level, and how long the scene changes take; exits 1 when an outcome or a count differs.
//
//   build/release/bench/bench_soak [STEPS]
#include "../tests/app/Soak.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using namespace hb::test;

struct LevelFigures {
    LevelResult alone;
    int plays = 0;
    int same = 0;  // outcome and times within a few physics steps
    int exact = 0; // the level clock to the last bit
    double worstSeconds = 0;
    Footprint first;
    bool countsHeld = true;
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    hb::Log::setEcho(false);
    std::map<int, LevelFigures> levels;
    const int catalogue = [] {
        PlaySession probe;
        return static_cast<int>(hb::Levels::instance().levels.size());
    }();
    for (int level = 0; level < catalogue; ++level) {
        levels[level].alone = freshResult(level);
    }

    Soak soak;
    if (!soak.start(0)) {
        std::printf("the first level does not start\n");
        return 1;
    }
    std::vector<double> restarts;
    std::vector<double> nextLevels;
    std::printf("%5s %-16s %9s %9s %8s %11s %6s\n", "step", "at level 0", "heap KB", "RSS KB", "objects",
                "behaviours", "voices");
    bool failed = false;
    int done = 0;
    for (; done < steps; ++done) {
        const Soak::Step step = soak.step();
        LevelFigures& figures = levels[step.level];
        if (figures.first.objects == 0) {
            figures.first = step.footprint;
        }
        figures.countsHeld = figures.countsHeld && step.footprint.sameCounts(figures.first);
        if (step.result) {
            ++figures.plays;
            const bool same = sameOutcome(*step.result, figures.alone);
            figures.same += same ? 1 : 0;
            figures.exact += same && step.result->timerTime == figures.alone.timerTime ? 1 : 0;
            figures.worstSeconds =
                std::max({figures.worstSeconds, std::abs(step.result->duration - figures.alone.duration),
                          std::abs(double(step.result->timerTime - figures.alone.timerTime))});
        }
        (step.way == Soak::Way::NextLevelAfterTheEnd && step.result->win ? nextLevels : restarts)
            .push_back(step.changeSeconds);
        if (step.level == 0 && step.way == Soak::Way::RestartWhileDriving) {
            std::printf("%5d %-16s %9ld %9ld %8zu %11zu %6zu\n", done, "", step.footprint.heapKb,
                        step.footprint.residentKb, step.footprint.objects, step.footprint.behaviours,
                        step.footprint.voices);
        }
        if (!step.left) {
            std::printf("step %d: no level scene after leaving level %d\n", done, step.level);
            failed = true;
            ++done;
            break;
        }
    }

    std::printf("\n%-16s %5s %6s %10s %10s %6s %6s %6s %9s %7s\n", "level", "win", "stars", "clock s",
                "length s", "plays", "same", "exact", "worst s", "counts");
    for (const auto& [level, f] : levels) {
        std::printf("%-16s %5s %6d %10.3f %10.3f %6d %6d %6d %9.3f %7s\n", f.alone.name.c_str(),
                    f.alone.win ? "yes" : "no", f.alone.stars, f.alone.timerTime, f.alone.duration, f.plays,
                    f.same, f.exact, f.worstSeconds, f.countsHeld ? "held" : "CHANGED");
        failed = failed || f.same != f.plays || !f.countsHeld;
    }
    std::printf("\n%d steps; a restart takes %.1f ms, a next level %.1f ms (medians of %zu and %zu)\n", done,
                median(restarts) * 1000, median(nextLevels) * 1000, restarts.size(), nextLevels.size());
    return failed ? 1 : 0;
}
