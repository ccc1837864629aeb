/*
 * Turns road strips into a graph of points and finds the shortest way through it. addRoad chains a
 * road's points, then joins its ends to points of the roads already there, and their ends to its
 * own points, so the order in which roads are added does not decide whether they meet. route snaps
 * both places to their nearest points and runs Dijkstra's search between them. points_ and links_
 * run in parallel and must grow together, since an index means the same point in both.
 */
#include "streaming/RoadGraph.hpp"

#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "streaming/RoadStrip.hpp"

#include <limits>
#include <queue>

namespace hb {

namespace {
// Height is left out, so a step in height between two sections does not keep their roads apart.
float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec3{b.x - a.x, 0.0f, b.z - a.z});
}
} // namespace

RoadGraph RoadGraph::ofLoadedRoads() {
    RoadGraph graph;
    for (RoadStrip* strip : World::current().findObjectsOfType<RoadStrip>()) {
        std::vector<Vec3> points;
        points.reserve(strip->points.size());
        for (const Vec3& local : strip->points) {
            points.push_back(strip->transform().transformPoint(local));
        }
        graph.addRoad(points);
    }
    return graph;
}

// Links go both ways, so a route may follow a road against the order of its points.
void RoadGraph::link(std::size_t a, std::size_t b) {
    const float length = flatDistance(points_[a], points_[b]);
    links_[a].push_back({b, length});
    links_[b].push_back({a, length});
}

void RoadGraph::joinEnd(std::size_t end, std::size_t firstOfOwnRoad, std::size_t endOfOwnRoad) {
    // The point's own index stands for "nothing found".
    std::size_t best = end;
    float bestDistance = joinDistance;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const bool ownRoad = i >= firstOfOwnRoad && i < endOfOwnRoad;
        const float d = flatDistance(points_[end], points_[i]);
        // A loop's last point lies on its own first one.
        const bool ownLoop = ownRoad && (end == firstOfOwnRoad || end + 1 == endOfOwnRoad) &&
                             (i == firstOfOwnRoad || i + 1 == endOfOwnRoad) && i != end;
        // Other points of the own road are passed over, as a close neighbour on the line would
        // otherwise win over the real junction. A distance of exactly joinDistance still joins.
        if ((!ownRoad || ownLoop) && d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best != end) {
        link(end, best);
    }
}

void RoadGraph::addRoad(const std::vector<Vec3>& points) {
    if (points.empty()) {
        return;
    }
    const std::size_t first = points_.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        points_.push_back(points[i]);
        links_.emplace_back();
        if (i > 0) {
            link(first + i - 1, first + i);
        }
    }
    const std::size_t end = points_.size();
    // The whole road must be in points_ by now, or a loop could not find its other end.
    joinEnd(first, first, end);
    joinEnd(end - 1, first, end);
    // The ends of the roads already there may meet this one.
    for (const std::size_t other : ends_) {
        // This catches a junction where an older road ends against the middle of the new one,
        // which the two calls above do not see. The new ends enter ends_ only afterwards, so they
        // are not compared with their own road.
        std::size_t best = other;
        float bestDistance = joinDistance;
        for (std::size_t i = first; i < end; ++i) {
            const float d = flatDistance(points_[other], points_[i]);
            if (d <= bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best != other) {
            link(other, best);
        }
    }
    ends_.push_back(first);
    ends_.push_back(end - 1);
}

// On an empty graph this gives 0, which is no valid index, so route checks for that first.
std::size_t RoadGraph::nearest(Vec3 place) const {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float d = flatDistance(place, points_[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<Vec3> RoadGraph::route(Vec3 from, Vec3 to) const {
    if (points_.empty()) {
        return {};
    }
    const std::size_t start = nearest(from);
    const std::size_t goal = nearest(to);
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<float> distance(points_.size(), std::numeric_limits<float>::max());
    std::vector<std::size_t> previous(points_.size(), none);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[start] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // The goal leaves the queue with its shortest distance, as link lengths are never
        // negative, so the search can stop.
        if (at == goal) {
            break;
        }
        // A point is queued again when a shorter way turns up; its older, longer entries are
        // dropped here.
        if (d > distance[at]) {
            continue;
        }
        for (const Link& next : links_[at]) {
            const float through = d + next.length;
            if (through < distance[next.to]) {
                distance[next.to] = through;
                previous[next.to] = at;
                open.push({through, next.to});
            }
        }
    }
    // The start has no previous point either, so start and goal being the same must not count as
    // unreachable; that route is one point.
    if (goal != start && previous[goal] == none) {
        return {};
    }
    std::vector<Vec3> way;
    // The walk runs from goal to start, and the return below reverses it. Joined points 2 m apart
    // both stay in the route.
    for (std::size_t at = goal; at != none; at = previous[at]) {
        // Two points of a join are one place: keep one.
        if (way.empty() || flatDistance(way.back(), points_[at]) > 0.01f) {
            way.push_back(points_[at]);
        }
    }
    return {way.rbegin(), way.rend()};
}

} // namespace hb
