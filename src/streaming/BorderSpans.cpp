#include "streaming/BorderSpans.hpp"

#include <algorithm>
#include <utility>

namespace hb {

namespace {

constexpr float beyond = 0.5f;   // m past a side where the next section must begin to continue it
constexpr float shortest = 0.1f; // m; what is left of a side below this is no opening

struct Interval {
    float from, to;
};

// The parts of `whole` that none of `covered` reaches.
std::vector<Interval> uncovered(Interval whole, std::vector<Interval> covered) {
    std::sort(covered.begin(), covered.end(), [](Interval a, Interval b) { return a.from < b.from; });
    std::vector<Interval> open;
    float at = whole.from;
    for (const Interval c : covered) {
        if (c.from - at > shortest) {
            open.push_back({at, c.from});
        }
        at = std::max(at, c.to);
    }
    if (whole.to - at > shortest) {
        open.push_back({at, whole.to});
    }
    return open;
}

// One side of a section: it runs along x (`alongX`) or z at `at` across, and faces `outward` (+1 / -1).
struct Side {
    bool alongX;
    float at;
    float outward;
    Interval span;
};

} // namespace

std::vector<BorderSpan> borderSpans(std::span<const SectionExtent> sections) {
    std::vector<BorderSpan> spans;
    for (const SectionExtent& section : sections) {
        const Side sides[] = {
            {true, section.minZ, -1.0f, {section.minX, section.maxX}},
            {true, section.maxZ, 1.0f, {section.minX, section.maxX}},
            {false, section.minX, -1.0f, {section.minZ, section.maxZ}},
            {false, section.maxX, 1.0f, {section.minZ, section.maxZ}},
        };
        for (const Side& side : sides) {
            const float past = side.at + side.outward * beyond;
            std::vector<Interval> covered;
            for (const SectionExtent& other : sections) {
                if (&other == &section) {
                    continue;
                }
                const auto [acrossMin, acrossMax] =
                    side.alongX ? std::pair{other.minZ, other.maxZ} : std::pair{other.minX, other.maxX};
                const auto [alongMin, alongMax] =
                    side.alongX ? std::pair{other.minX, other.maxX} : std::pair{other.minZ, other.maxZ};
                if (past >= acrossMin && past <= acrossMax && alongMax > side.span.from &&
                    alongMin < side.span.to) {
                    covered.push_back({alongMin, alongMax});
                }
            }
            for (const Interval open : uncovered(side.span, std::move(covered))) {
                const auto point = [&](float along) {
                    return side.alongX ? Vec3(along, 0.0f, side.at) : Vec3(side.at, 0.0f, along);
                };
                const Vec3 outward = side.alongX ? Vec3(0, 0, side.outward) : Vec3(side.outward, 0, 0);
                spans.push_back({point(open.from), point(open.to), outward});
            }
        }
    }
    return spans;
}

} // namespace hb
