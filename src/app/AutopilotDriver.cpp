#include "app/AutopilotDriver.hpp"

#include <algorithm>
#include <cmath>

namespace hb::app {

namespace {
Vec3 flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(flat(b - a));
}
} // namespace

void AutopilotDriver::setRoute(std::vector<Vec3> route) {
    route_ = std::move(route);
    nearest_ = 0;
    located_ = false;
}

void AutopilotDriver::locateOnRoute(Vec3 position) {
    // A truck that starts partway along the route joins it where it is, not at its first point across
    // country; on a route of laps, in the first lap that comes that near.
    float best = flatDistance(position, route_[0]);
    for (std::size_t i = 1; i < route_.size(); ++i) {
        const float d = flatDistance(position, route_[i]);
        if (d < best) {
            best = d;
            nearest_ = i;
        }
    }
    located_ = true;
}

void AutopilotDriver::advanceAlongRoute(Vec3 position) {
    // Only forward: a route may pass the same place twice, and the driver keeps to its order.
    const std::size_t window = std::min(route_.size(), nearest_ + 12);
    float best = flatDistance(position, route_[nearest_]);
    for (std::size_t i = nearest_ + 1; i < window; ++i) {
        const float d = flatDistance(position, route_[i]);
        if (d < best) {
            best = d;
            nearest_ = i;
        }
    }
}

Vec3 AutopilotDriver::pointAhead(Vec3 from, float distance) const {
    if (route_.empty()) {
        return goal_;
    }
    Vec3 previous = from;
    for (std::size_t i = nearest_; i < route_.size(); ++i) {
        const float step = flatDistance(previous, route_[i]);
        if (step >= distance) {
            return previous + (route_[i] - previous) * (distance / step);
        }
        distance -= step;
        previous = route_[i];
    }
    return goal_;
}

float AutopilotDriver::bendAhead(float distance) const {
    if (route_.size() < 3) {
        return 0.0f;
    }
    float worst = 0.0f;
    float walked = 0.0f;
    const Vec3 start = flat(route_[std::min(nearest_ + 1, route_.size() - 1)] - route_[nearest_]);
    for (std::size_t i = nearest_ + 1; i + 1 < route_.size() && walked < distance; ++i) {
        walked += flatDistance(route_[i - 1], route_[i]);
        const Vec3 heading = flat(route_[i + 1] - route_[i]);
        if (glm::length(start) > 1e-3f && glm::length(heading) > 1e-3f) {
            worst = std::max(worst, math::angle(start, heading));
        }
    }
    return worst;
}

AutopilotCommand AutopilotDriver::drive(const AutopilotView& view, float deltaTime) {
    AutopilotCommand command;

    // On its side or roof: wait a moment (it may settle back), then ask for a reset.
    if (glm::dot(view.up, math::up) < 0.4f) {
        lyingFor_ += deltaTime;
        if (lyingFor_ >= tuning_.lyingSeconds) {
            command.refresh = true;
            lyingFor_ = 0.0f;
        }
        return command;
    }
    lyingFor_ = 0.0f;

    if (!route_.empty()) {
        if (!located_) {
            locateOnRoute(view.position);
        }
        advanceAlongRoute(view.position);
    }
    const float speed = std::abs(view.speed);
    aim_ = pointAhead(view.position, tuning_.lookAhead + 0.6f * speed);
    const Vec3 toAim = flat(aim_ - view.position);
    const float error =
        glm::length(toAim) > 1e-3f ? math::signedAngle(flat(view.forward), toAim, math::up) : 0.0f;

    if (backingFor_ > 0.0f) {
        backingFor_ -= deltaTime;
        command.reverse = true;
        command.steer = backOutSteer_;
        return command;
    }

    command.steer = math::clamp(error / tuning_.fullSteerAngle, -1.0f, 1.0f);

    // Slow for what lies ahead: bends, a turn toward the aim, and descents.
    const float bend = std::max(bendAhead(20.0f + 2.0f * speed), std::abs(error));
    float wanted = math::lerp(tuning_.cruiseSpeed, tuning_.bendSpeed, math::clamp01((bend - 10.0f) / 60.0f));
    const Vec3 ahead = pointAhead(view.position, 25.0f);
    const float drop = view.position.y - ahead.y;
    if (drop > 2.0f) {
        wanted = std::min(wanted, std::max(tuning_.bendSpeed, tuning_.cruiseSpeed - drop));
    }
    if (speed < wanted - 0.5f) {
        command.gas = true;
    } else if (speed > wanted + 1.5f) {
        command.reverse = true; // the pedal brakes while rolling forward
    }

    // Pressing on without moving: back out, steering the other way.
    if (command.gas && speed < 0.4f) {
        slowFor_ += deltaTime;
        if (slowFor_ >= tuning_.stuckSeconds) {
            slowFor_ = 0.0f;
            backingFor_ = tuning_.backOutSeconds;
            backOutSteer_ = -command.steer;
            command.gas = false;
            command.reverse = true;
            command.steer = backOutSteer_;
        }
    } else {
        slowFor_ = 0.0f;
    }
    return command;
}

} // namespace hb::app
