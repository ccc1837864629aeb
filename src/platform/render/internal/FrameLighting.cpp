/*
 * Turns a frame's light settings into the record a view's shaders read: colours become linear,
 * directions unit length, cone angles cosines or tangents. One selection routine serves both kinds
 * of lamp and hands back pointers into the frame, whose values are then copied out. The spot
 * lights are chosen first because the point lights get only what they leave of the budget. The
 * shadow fields keep their defaults here.
 */
#include "platform/render/internal/FrameLighting.hpp"

#include "platform/render/ShaderProgram.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hb {
namespace {

// The intensity multiplies linear light; applied before the conversion, the display curve would
// bend it.
glm::vec3 radiance(const glm::vec3& colour, float intensity) {
    return ShaderProgram::toLinear(colour) * intensity;
}

// The lights that reach into the view, nearest first, at most `limit` of them.
template <typename Light, std::size_t Capacity>
std::size_t nearestVisible(const std::vector<Light>& lights, const Frustum& view, const glm::vec3& camera,
                           std::size_t limit, std::array<const Light*, Capacity>& chosen) {
    // The array's size is a limit too: a budget of 20 still gives at most 4 spot lights.
    limit = std::min(limit, Capacity);
    std::size_t count = 0;
    // Measured to the edge of the lamp's range: a lamp 30 away with range 25 gives 5 and goes
    // before one 12 away with range 4, which gives 8.
    const auto reach = [&](const Light* light) {
        return glm::distance(light->position, camera) - light->range;
    };
    for (const Light& light : lights) {
        if (light.intensity <= 0.0f || light.range <= 0.0f ||
            !view.intersectsSphere(light.position, light.range)) {
            continue;
        }
        // Insertion into the short list kept sorted; the farthest drops off the end.
        std::size_t at = std::min(count, limit);
        // In a full list `at` starts one past the last slot, where nothing may be written, so the
        // last lamp is overwritten. On a tie the earlier lamp stays ahead.
        while (at > 0 && reach(&light) < reach(chosen[at - 1])) {
            if (at < limit) {
                chosen[at] = chosen[at - 1];
            }
            --at;
        }
        if (at < limit) {
            chosen[at] = &light;
            count = std::min(count + 1, limit);
        }
    }
    return count;
}

} // namespace

FrameLighting FrameLighting::of(const RenderFrame& frame, const Frustum& view, int lampLimit) {
    FrameLighting lighting;
    lighting.cameraPosition = frame.camera.position;
    lighting.ambient = ShaderProgram::toLinear(frame.ambient);
    lighting.towardSun = -glm::normalize(frame.sun.direction);
    lighting.sunColour = radiance(frame.sun.colour, frame.sun.intensity);
    // Full once towardSun.y reaches 0.15, 0.4 of that at the horizon, gone at -0.1.
    lighting.sunGlow =
        0.35f * lighting.sunColour * std::clamp(lighting.towardSun.y * 4.0f + 0.4f, 0.0f, 1.0f);
    lighting.time = frame.time;
    lighting.fog = frame.fog;
    lighting.fog.colour = ShaderProgram::toLinear(frame.fog.colour);
    lighting.sky = frame.sky;
    lighting.sky.zenith = ShaderProgram::toLinear(frame.sky.zenith);
    lighting.sky.horizon = ShaderProgram::toLinear(frame.sky.horizon);
    lighting.sky.ground = ShaderProgram::toLinear(frame.sky.ground);

    // A negative limit becomes 0 before the cast, which would turn it into a huge count.
    const auto budget = static_cast<std::size_t>(std::max(lampLimit, 0));
    std::array<const SpotLight*, kMaxSpotLights> spots{};
    lighting.spotCount =
        static_cast<int>(nearestVisible(frame.spotLights, view, frame.camera.position, budget, spots));
    for (int i = 0; i < lighting.spotCount; ++i) {
        const SpotLight& spot = *spots[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::size_t>(i);
        // Cosines fall as angles grow, so the inner one is the larger: full angles of 60 and 40
        // degrees give 0.866 and 0.940.
        const float outer = std::cos(glm::radians(0.5f * spot.angle));
        // Kept just inside the outer edge so that the fade never divides by zero.
        const float inner =
            std::max(std::cos(glm::radians(0.5f * std::min(spot.innerAngle, spot.angle))), outer + 1e-4f);
        lighting.spotPositionRange[at] = glm::vec4(spot.position, spot.range);
        lighting.spotColour[at] = radiance(spot.colour, spot.intensity);
        lighting.spotDirectionCos[at] = glm::vec4(glm::normalize(spot.direction), outer);
        lighting.spotInnerCos[at] = inner;
        if (spot.beam) {
            const float halfHeight = std::tan(glm::radians(0.5f * spot.angle));
            lighting.spotBeam[at] = glm::vec2(halfHeight, halfHeight * spot.aspect);
        }
    }
    std::array<const PointLight*, kMaxPointLights> points{};
    // Cannot go below zero, as spotCount never exceeds the budget.
    lighting.pointCount =
        static_cast<int>(nearestVisible(frame.pointLights, view, frame.camera.position,
                                        budget - static_cast<std::size_t>(lighting.spotCount), points));
    for (int i = 0; i < lighting.pointCount; ++i) {
        const PointLight& point = *points[static_cast<std::size_t>(i)];
        lighting.pointPositionRange[static_cast<std::size_t>(i)] = glm::vec4(point.position, point.range);
        lighting.pointColour[static_cast<std::size_t>(i)] = radiance(point.colour, point.intensity);
    }
    return lighting;
}

} // namespace hb
