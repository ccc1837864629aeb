// Trips menu → level → menu in one run leave one of each run-long object and the same menu each
// time; bench_menu_trips measures the memory over as many as asked.
#include "MenuTrips.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

#ifdef HB_SANITIZE
constexpr int trips = 4;
#else
constexpr int trips = 50;
#endif

TEST(MenuTrips, EachVisitToTheMenuHoldsTheSameObjectsAndOneOfEachSingleton) {
    MenuTrips run;
    ASSERT_TRUE(run.start());
    MenuTrips::Visit first;
    for (int i = 0; i < trips; ++i) {
        SCOPED_TRACE("trip " + std::to_string(i));
        const MenuTrips::Visit visit = run.trip();
        ASSERT_TRUE(visit.reachedLevel);
        EXPECT_EQ(visit.menus, 1u);
        EXPECT_EQ(visit.carousels, 1u);
        EXPECT_EQ(visit.music, 1u);
        EXPECT_EQ(visit.services, 1u);
        EXPECT_EQ(visit.sounds, 1u);
        EXPECT_EQ(visit.footprint.scenes, 1u) << "the menu alone";
        if (i == 0) {
            first = visit;
        } else {
            EXPECT_TRUE(visit.footprint.sameCounts(first.footprint))
                << visit.footprint.objects << " objects, " << visit.footprint.behaviours << " behaviours, "
                << visit.footprint.voices << " voices; at first " << first.footprint.objects << ", "
                << first.footprint.behaviours << ", " << first.footprint.voices;
        }
    }
}

} // namespace
} // namespace hb::test
