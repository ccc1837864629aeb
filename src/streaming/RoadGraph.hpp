#pragma once

#include "platform/core/Math.hpp"

#include <cstddef>
#include <vector>

namespace hb {

// The roads of the loaded world as one network: each road a line of points, joined to the others
// where an end of one lies on another (a junction, or the border of two sections). Finds the way
// along the roads between two places, for the autopilot and the map's route.
class RoadGraph {
public:
    static constexpr float joinDistance = 3.0f; // m between two points that are one place

    // The roads of the loaded sections (their strips, in world space).
    static RoadGraph ofLoadedRoads();

    void addRoad(const std::vector<Vec3>& points);
    bool empty() const { return points_.empty(); }

    // The way from the road point nearest `from` to the one nearest `to`, in driving order; empty
    // when there are no roads or no way joins the two.
    std::vector<Vec3> route(Vec3 from, Vec3 to) const;

private:
    struct Link {
        std::size_t to;
        float length;
    };

    std::size_t nearest(Vec3 place) const;
    void link(std::size_t a, std::size_t b);
    // Joins the end point to the nearest point of another road, if one lies close enough.
    void joinEnd(std::size_t end, std::size_t firstOfOwnRoad, std::size_t endOfOwnRoad);

    std::vector<Vec3> points_;
    std::vector<std::vector<Link>> links_;
    std::vector<std::size_t> ends_; // first and last point of every road
};

} // namespace hb
