// A frame of 10,000 behaviours that each have frame and physics-step hooks.
#include "app/AllocationCounter.hpp"
#include "platform/core/Runtime.hpp"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public hb::Behaviour {
public:
    float angle = 0;
    float speed = 0;
    void fixedUpdate() override { speed += 0.01f; }
    void update() override { angle += speed * hb::Time::deltaTime(); }
};

void BM_FrameOf10000Behaviours(benchmark::State& state) {
    constexpr int count = 10000;
    hb::World world;
    for (int i = 0; i < count; ++i) {
        hb::GameObject::create("spinner").addComponent<Spinner>();
    }
    // Starts, first allocations of the runtime's lists.
    for (int i = 0; i < 3; ++i) {
        world.frame(0.025f);
    }
    // Read after the warm-up frames, so building the world and the lists' first growth stay out of
    // the difference.
    std::uint64_t allocationsBefore = hb::app::allocationCount();
    for (auto _ : state) {
        world.frame(0.025f);
    }
    // Taken before the counters below are filled, since inserting into their map allocates too.
    std::uint64_t allocations = hb::app::allocationCount() - allocationsBefore;
    // Behaviour updates per second of CPU time, inverted to seconds per behaviour: a 500 us frame
    // gives 500e-6 / 10000 = 5e-8, which the console prints as 50n.
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Divided as doubles so that rare allocations still show: one in 1000 frames gives 0.001, not
    // 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf10000Behaviours)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
