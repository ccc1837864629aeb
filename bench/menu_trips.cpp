// Memory over many trips menu → level → menu in one headless session (TRIPS, default 50): the heap in
// use and the resident size at each visit to the menu. Exits 1 when a trip does not come back, when
// the menu's counts change, or when the heap at the last visit exceeds the one after the first few
// (once caches and pools have their room) by more than the allowance.
//
//   build/release/bench/bench_menu_trips [TRIPS]
#include "../tests/app/MenuTrips.hpp"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using hb::test::MenuTrips;
    const int trips = argc > 1 ? std::atoi(argv[1]) : 50;
    constexpr int settled = 5;         // visits before the heap is taken as the base
    constexpr long allowanceKb = 1024; // what the allocator may keep on top
    hb::Log::setEcho(false);
    MenuTrips run;
    if (!run.start()) {
        std::printf("the menu does not open\n");
        return 1;
    }
    std::printf("%5s %9s %9s %8s %11s\n", "trip", "heap KB", "RSS KB", "objects", "behaviours");
    MenuTrips::Visit first;
    long baseKb = 0;
    bool failed = false;
    for (int i = 0; i < trips && !failed; ++i) {
        const MenuTrips::Visit visit = run.trip();
        const hb::test::Footprint& f = visit.footprint;
        std::printf("%5d %9ld %9ld %8zu %11zu\n", i, f.heapKb, f.residentKb, f.objects, f.behaviours);
        if (i == 0) {
            first = visit;
        }
        if (i == settled) {
            baseKb = f.heapKb;
        }
        if (!visit.reachedLevel || !f.sameCounts(first.footprint)) {
            std::printf("trip %d: %s\n", i,
                        visit.reachedLevel ? "the menu's counts changed" : "did not come back");
            failed = true;
        }
        if (i == trips - 1 && i > settled && f.heapKb - baseKb > allowanceKb) {
            std::printf("the heap grew by %ld KB from trip %d to trip %d\n", f.heapKb - baseKb, settled, i);
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
