#pragma once

#include "platform/core/Math.hpp"

#include <vector>

namespace hb::app {

// What the autopilot sees of its truck each frame.
struct AutopilotView {
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    float speed = 0.0f; // m/s along forward; negative when rolling backwards
};

// What it asks of the controls: the same commands a player's pedals and buttons give.
struct AutopilotCommand {
    float steer = 0.0f; // -1 full left .. +1 full right
    bool gas = false;
    bool reverse = false;
    bool brake = false;
    bool refresh = false; // put the truck back on its wheels
};

// Drives along a route of points toward a goal: looks ahead along the route, slows before bends and
// steep descents, backs out when it stops making progress, and asks for a reset when the truck lies
// on its side. Pure logic, so it is tested without a world.
class AutopilotDriver {
public:
    struct Tuning {
        float cruiseSpeed = 12.0f; // m/s on a straight
        float bendSpeed = 5.0f;    // m/s through a hairpin
        float lookAhead = 9.0f;    // m at rest; grows with speed
        float fullSteerAngle = 30.0f;
        float stuckSeconds = 3.0f;
        float backOutSeconds = 2.5f;
        float lyingSeconds = 2.0f;
    };

    AutopilotDriver() = default;
    explicit AutopilotDriver(Tuning tuning)
        : tuning_(tuning) {}

    // The route to follow, in driving order. Without one the driver heads straight for the goal.
    void setRoute(std::vector<Vec3> route);
    void setGoal(Vec3 goal) { goal_ = goal; }
    void setCruiseSpeed(float speed) { tuning_.cruiseSpeed = speed; }

    AutopilotCommand drive(const AutopilotView& view, float deltaTime);

    // The point it steers toward in the last frame.
    Vec3 aimPoint() const { return aim_; }

private:
    Vec3 pointAhead(Vec3 from, float distance) const;
    float bendAhead(float distance) const; // largest heading change (degrees) within the distance
    void locateOnRoute(Vec3 position);
    void advanceAlongRoute(Vec3 position);

    Tuning tuning_;
    std::vector<Vec3> route_;
    std::size_t nearest_ = 0;
    bool located_ = false; // nearest_ found over the whole route since it was set
    Vec3 goal_{0.0f};
    Vec3 aim_{0.0f};
    float slowFor_ = 0.0f;
    float backingFor_ = 0.0f;
    float lyingFor_ = 0.0f;
    float backOutSteer_ = 0.0f;
};

} // namespace hb::app
