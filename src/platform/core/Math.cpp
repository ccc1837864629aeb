/*
 * Scalar, vector and rotation helpers that keep no state of their own; smoothDamp alone carries
 * something between calls, in the caller's velocity. Angles come in and go out in degrees and turn
 * to radians only around the trigonometric calls. The larger functions rest on the small ones:
 * angle blending on repeat, the rotation builders on normalizeSafe, rotateTowards on angle and
 * slerp. Degenerate input such as a zero vector or equal ends mostly gets a fixed answer before a
 * division could fail.
 */
#include "platform/core/Math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <limits>

namespace hb::math {

float clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float inverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return clamp01((value - a) / (b - a));
}

float repeat(float t, float length) {
    // Floor rounds down, so negatives wrap upwards: repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // One period is there and back: for t = 7 and length 5, 7 stays within 10 and gives 5 - |7 -
    // 5| = 3.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
    // The short way round, in (-180, 180]: from 350 to 10, -340 wraps to 20; from 10 to 350, 340
    // becomes -20.
    float delta = repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float lerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the approach exactly, without stepping past it.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value; the tiny floor lets zero equal zero under the
    // strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.12e-44f);
}

float sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any x >= 0, so long frames do not make
    // the motion blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance still to cover limits the speed; the working target moves along to
    // match.
    change = clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = deltaTime > 0.0f ? (result - originalTarget) / deltaTime : 0.0f;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) {
        // Each axis is damped alone, so maxSpeed holds per axis and a diagonal motion can be
        // faster.
        result[i] = smoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return result;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: the division below would otherwise be by
    // zero.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

Vec3 normalizeSafe(Vec3 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0.0f);
}

Vec3 clampMagnitude(Vec3 v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal) {
    float lengthSquared = glm::dot(planeNormal, planeNormal);
    // A normal this short gives no plane, so v comes back whole. Other normals need not be unit
    // length, as the division by lengthSquared makes up for it.
    if (lengthSquared < std::numeric_limits<float>::epsilon()) {
        return v;
    }
    return v - planeNormal * (glm::dot(v, planeNormal) / lengthSquared);
}

float angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * rad2Deg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float unsignedAngle = angle(from, to);
    // About up, forward to right is +90 and right to forward is -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

float angle(Vec2 from, Vec2 to) {
    return angle(Vec3(from, 0.0f), Vec3(to, 0.0f));
}

float signedAngle(Vec2 from, Vec2 to) {
    float unsignedAngle = angle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -unsignedAngle : unsignedAngle;
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * deg2Rad, normalizeSafe(axis));
}

Quat euler(float x, float y, float z) {
    return angleAxis(y, up) * angleAxis(x, right) * angleAxis(z, forward);
}

Quat euler(Vec3 degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}

namespace {
float wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 rounds to 360 itself, which must read as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Vec3 eulerAngles(Quat q) {
    // Rotation matrix of qY * qX * qZ; m[row][col] below reads glm's column-major storage.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    float sinX = clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // Both atan2 pairs below scale with cos X, which nears zero here, so beyond about 89.74
    // degrees of X they would return noise.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: the Z turn folds into Y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {wrap360(x * rad2Deg), wrap360(y * rad2Deg), wrap360(z * rad2Deg)};
}

Quat lookRotation(Vec3 forwardDirection, Vec3 upwards) {
    Vec3 f = normalizeSafe(forwardDirection);
    if (glm::dot(f, f) == 0.0f) {
        return Quat(1, 0, 0, 0);
    }
    Vec3 r = glm::cross(upwards, f);
    // Upwards is parallel to the view direction, or zero. World up stands in, unless the direction
    // is itself nearly vertical; then right does.
    if (glm::dot(r, r) < 1e-10f) {
        r = glm::cross(std::fabs(f.y) < 0.9f ? up : right, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    // glm::rotation expects unit vectors.
    return glm::rotation(normalizeSafe(from), normalizeSafe(to));
}

Quat lerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
    if (glm::dot(a, b) < 0.0f) {
        b = -b;
    }
    return glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float angle(Quat a, Quat b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Near 1, acos magnifies rounding errors, so angles under about 0.16 degrees count as none.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * rad2Deg;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0.0f) {
        return to;
    }
    // With 90 degrees to go and 30 allowed, t is 1/3; min stops the turn at the target.
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

} // namespace hb::math
