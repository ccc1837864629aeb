/*
 * Checks the ways a road graph finds across junctions, section borders and loops, and when it
 * finds none. Roads are added as lists of points, and route() returns a list of points running
 * from the one near the start to the one near the goal. The tests judge a way mostly by its ends
 * and total length.
 */
#include "streaming/RoadGraph.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// A straight road from a to b with a point every `step` metres.
std::vector<Vec3> straight(Vec3 a, Vec3 b, float step = 10.0f) {
    // The division rounds down, so points may lie further apart than the step: 99 m at 10 gives 9
    // pieces of 11 m. A road must be at least one step long, since the count is divided by below.
    const int count = static_cast<int>(glm::length(b - a) / step);
    std::vector<Vec3> points;
    for (int i = 0; i <= count; ++i) {
        points.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(count)));
    }
    return points;
}

// A way of one point or none has length zero.
float length(const std::vector<Vec3>& way) {
    float total = 0.0f;
    for (std::size_t i = 1; i < way.size(); ++i) {
        total += glm::length(way[i] - way[i - 1]);
    }
    return total;
}

TEST(RoadGraph, AWayRunsThroughAJunctionWhereARoadEndsOnAnother) {
    RoadGraph graph;
    graph.addRoad(straight({0, 0, 0}, {200, 0, 0}));
    graph.addRoad(straight({100, 0, 1}, {100, 0, 100})); // ends a metre beside the first road
    const std::vector<Vec3> way = graph.route({-5, 0, 0}, {100, 0, 105});
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(way.front(), Vec3(0, 0, 0));
    EXPECT_EQ(way.back(), Vec3(100, 0, 100));
    // That is 100 m to the junction, 1 m across to the second road and 99 m up it.
    EXPECT_NEAR(length(way), 100.0f + 100.0f, 2.0f) << "along the first road, then up the second";
}

TEST(RoadGraph, RoadsOfTwoSectionsJoinAtTheirBorderWhicheverComesFirst) {
    for (const bool westFirst : {true, false}) {
        RoadGraph graph;
        const std::vector<Vec3> west = straight({-300, 0, 0}, {0, 0, 0});
        const std::vector<Vec3> east = straight({0.5f, 0, 0}, {300, 0, 0});
        graph.addRoad(westFirst ? west : east);
        graph.addRoad(westFirst ? east : west);
        const std::vector<Vec3> way = graph.route({-300, 0, 0}, {300, 0, 0});
        ASSERT_FALSE(way.empty()) << westFirst;
        // The sum is 300 + 0.5 + 299.5 m, with the gap at the border included.
        EXPECT_NEAR(length(way), 600.0f, 1.0f) << westFirst;
    }
}

TEST(RoadGraph, AroundALoopTheWayTakesTheShorterSideAcrossItsSeam) {
    std::vector<Vec3> loop;
    // Index 36 repeats the first point at 360 degrees, which closes the loop.
    for (int i = 0; i <= 36; ++i) {
        const float a = glm::radians(10.0f * static_cast<float>(i));
        loop.push_back({100.0f * std::cos(a), 0, 100.0f * std::sin(a)});
    }
    RoadGraph graph;
    graph.addRoad(loop);
    // From 30 degrees to 330 degrees: 60 degrees across the seam, not 300 the other way.
    const std::vector<Vec3> way = graph.route(loop[3], loop[33]);
    // The arc is about 104.7 m, against some 524 m the other way round.
    EXPECT_NEAR(length(way), 2 * 3.1416f * 100 * 60 / 360, 3.0f);
}

TEST(RoadGraph, NoWayBetweenRoadsThatDoNotMeetAndNoneWithoutRoads) {
    RoadGraph graph;
    EXPECT_TRUE(graph.route({0, 0, 0}, {10, 0, 0}).empty());
    graph.addRoad(straight({0, 0, 0}, {100, 0, 0}));
    graph.addRoad(straight({0, 0, 50}, {100, 0, 50}));
    EXPECT_TRUE(graph.route({0, 0, 0}, {100, 0, 50}).empty());
    // Points are 10 m apart, so x = 1 and x = 2 both fall to the point at 0, and the way is that
    // single point.
    EXPECT_EQ(graph.route({1, 0, 0}, {2, 0, 0}), std::vector<Vec3>{Vec3(0, 0, 0)}) << "already there";
}

} // namespace
} // namespace hb::test
