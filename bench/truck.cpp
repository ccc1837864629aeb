// One physics step of the test world with the test truck, its trailer and 20 cargo items (8 in the
// bed, 12 on the trailer): the whole frame of a driving truck, and the physics system's own step of
// the same bodies without any behaviour. Both count heap allocations per step and time the
// simulation library's own work inside the step (its step and the wheels' ground casts, as the
// physics world measures it), so the game's share of a step reads straight off one run: the same
// bodies, with the same constraints, awake and driven the same way.
//
// Repetitions come from the command line: --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true
#include "../tests/vehicle/TestWorldRun.hpp"
#include "app/AllocationCounter.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr float stepLength = hb::Time::fixedDeltaTime;

// The truck stands on the asphalt with its cargo aboard, then drives in tight circles, so that it stays
// clear of the wall and the pond however long the benchmark runs.
struct DrivingTruck {
    DrivingTruck() {
        hb::Log::setEcho(false);
        truck = world.spawnTruck();
        world.frames(100, stepLength);
        for (int i = 0; truck != nullptr && i < 100; ++i) {
            drive();
        }
    }
    ~DrivingTruck() { hb::Log::setEcho(true); }

    void drive() {
        truck->Move(1.0f, 0.35f, 0.0f);
        world.run.world.frame(stepLength);
    }

    hb::test::TestWorldRun world;
    hb::TruckController* truck = nullptr;
};

// Per step: allocations, and the simulation library's own time (µs) with its share of the whole.
class StepCounters {
public:
    explicit StepCounters(const hb::PhysicsWorld& physics)
        : physics_(physics)
        , steps_(physics.stepCount())
        , allocations_(hb::app::allocationCount())
        , began_(std::chrono::steady_clock::now()) {}

    // After each iteration.
    void noteStep() { simulationSeconds_ += physics_.lastSimulationSeconds(); }

    void report(benchmark::State& state) const {
        const auto iterations = static_cast<double>(state.iterations());
        const auto steps = static_cast<double>(physics_.stepCount() - steps_);
        state.counters["allocs_per_step"] =
            static_cast<double>(hb::app::allocationCount() - allocations_) / std::max(steps, 1.0);
        state.counters["steps_per_iteration"] = steps / iterations;
        state.counters["simulation_us_per_iteration"] = simulationSeconds_ * 1e6 / iterations;
        // The whole iteration over the library's own part of it.
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        state.counters["iteration_over_simulation"] = elapsed / std::max(simulationSeconds_, 1e-12);
    }

private:
    const hb::PhysicsWorld& physics_;
    std::uint64_t steps_;
    std::uint64_t allocations_;
    std::chrono::steady_clock::time_point began_;
    double simulationSeconds_ = 0.0;
};

void BM_TruckFrameWithOnePhysicsStep(benchmark::State& state) {
    DrivingTruck scene;
    if (scene.truck == nullptr) {
        state.SkipWithError("the test truck did not load");
        return;
    }
    StepCounters counters(scene.world.physics);
    for (auto _ : state) {
        scene.drive();
        counters.noteStep();
    }
    counters.report(state);
    state.counters["items_aboard"] =
        scene.truck->getItemsCurrentCount() +
        scene.truck->getComponentInChildren<hb::TrailerController>()->getItemsCurrentCount();
}
BENCHMARK(BM_TruckFrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond);

// The same bodies stepped by the physics system alone: no behaviour hooks, no frame; the wheels keep
// the torques and steering the truck last gave them.
void BM_PhysicsSystemStepOfTheSameBodies(benchmark::State& state) {
    DrivingTruck scene;
    if (scene.truck == nullptr) {
        state.SkipWithError("the test truck did not load");
        return;
    }
    StepCounters counters(scene.world.physics);
    for (auto _ : state) {
        scene.world.physics.physicsStep(stepLength);
        counters.noteStep();
    }
    counters.report(state);
}
BENCHMARK(BM_PhysicsSystemStepOfTheSameBodies)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
