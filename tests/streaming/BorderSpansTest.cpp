/*
 * Gives borderSpans() sets of section rectangles and compares the walls it returns with a table.
 * Spans are turned into sorted text first, so the order in which they are returned does not
 * matter, while their direction and outward side still do.
 */
#include "streaming/BorderSpans.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace hb::test {
namespace {

// The last two values are the same for each section, so the cases differ in x and z alone.
SectionExtent square(float x, float z, float size = 100.0f) {
    return {x, z, x + size, z + size, -8.0f, 120.0f};
}

// Each span as "x0,z0>x1,z1 out dx,dz", sorted, so a case reads as the border it expects.
std::vector<std::string> described(const std::vector<BorderSpan>& spans) {
    std::vector<std::string> out;
    for (const BorderSpan& s : spans) {
        // The cast drops fractions, so cases should use whole coordinates; 99.5 and 99 would read
        // the same.
        const auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
        out.push_back(n(s.from.x) + "," + n(s.from.z) + ">" + n(s.to.x) + "," + n(s.to.z) + " out " +
                      n(s.outward.x) + "," + n(s.outward.z));
    }
    // The sort compares text, not numbers: "198,0" comes before "98,0". Expected lists must be
    // written in that order.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(BorderSpans, FollowTheOuterSidesOfTheLoadedSectionsOnly) {
    struct Case {
        const char* what;
        std::vector<SectionExtent> sections;
        std::vector<std::string> border;
    };
    // Neighbouring walls in line are not merged: two squares side by side give 0 to 100 and 100 to
    // 200. With a neighbour 50 deep, the side at x = 100 stays closed from z = 50 to 100. Squares
    // overlapping from 98 to 100 lose both inner sides, but their walls along z = 0 keep their
    // full length and overlap. A gap of 10 leaves the sides at 100 and 110 closed.
    const std::vector<Case> cases{
        {"nothing loaded", {}, {}},
        {"one section",
         {square(0, 0)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>100,100 out 0,1", "100,0>100,100 out 1,0"}},
        {"two side by side: the shared side has no wall",
         {square(0, 0), square(100, 0)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>100,100 out 0,1", "100,0>200,0 out 0,-1",
          "100,100>200,100 out 0,1", "200,0>200,100 out 1,0"}},
        {"a smaller neighbour continues half a side",
         {square(0, 0), square(100, 0, 50)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>100,100 out 0,1", "100,0>150,0 out 0,-1",
          "100,50>100,100 out 1,0", "100,50>150,50 out 0,1", "150,0>150,50 out 1,0"}},
        {"overlapping by a cell",
         {square(0, 0), square(98, 0)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>100,100 out 0,1", "198,0>198,100 out 1,0",
          "98,0>198,0 out 0,-1", "98,100>198,100 out 0,1"}},
        {"four in a square: only the outer ring",
         {square(0, 0), square(100, 0), square(0, 100), square(100, 100)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>0,200 out -1,0", "0,200>100,200 out 0,1",
          "100,0>200,0 out 0,-1", "100,200>200,200 out 0,1", "200,0>200,100 out 1,0",
          "200,100>200,200 out 1,0"}},
        {"with a gap between them: both sides stay closed",
         {square(0, 0), square(110, 0)},
         {"0,0>0,100 out -1,0", "0,0>100,0 out 0,-1", "0,100>100,100 out 0,1", "100,0>100,100 out 1,0",
          "110,0>110,100 out -1,0", "110,0>210,0 out 0,-1", "110,100>210,100 out 0,1",
          "210,0>210,100 out 1,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(described(borderSpans(c.sections)), c.border);
    }
}

} // namespace
} // namespace hb::test
