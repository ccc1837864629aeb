#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Axes are left-handed: +X right, +Y up, +Z forward. Angles in degrees.
namespace math {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;

inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};

float clamp(float value, float min, float max);
float clamp01(float value);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float value);
float lerpAngle(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);
float repeat(float t, float length);
float pingPong(float t, float length);
float deltaAngle(float current, float target);
bool approximately(float a, float b);
float sign(float value); // 1 for zero, as the scripts expect

// Critically damped smoothing toward target; velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);

Vec3 lerp(Vec3 a, Vec3 b, float t);
Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 normalizeSafe(Vec3 v); // zero stays zero
Vec3 clampMagnitude(Vec3 v, float maxLength);
Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);
float angle(Vec3 from, Vec3 to);                  // unsigned, 0..180
float signedAngle(Vec3 from, Vec3 to, Vec3 axis); // sign of dot(axis, cross(from, to))
float angle(Vec2 from, Vec2 to);
float signedAngle(Vec2 from, Vec2 to); // counter-clockwise positive

// Rotations. Euler (x, y, z) turns about Z, then X, then Y: q = qY * qX * qZ.
Quat euler(Vec3 degrees);
Quat euler(float x, float y, float z);
Vec3 eulerAngles(Quat q); // each in [0, 360)
Quat angleAxis(float degrees, Vec3 axis);
Quat lookRotation(Vec3 forward, Vec3 upwards = up);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat lerp(Quat a, Quat b, float t);  // normalised, shorter arc, t clamped
Quat slerp(Quat a, Quat b, float t); // t clamped
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angle(Quat a, Quat b);

} // namespace math
} // namespace hb
