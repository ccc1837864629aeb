/*
 * Draws a lamp's beam as crossed blades and sets its strength frame by frame. awake puts a mesh
 * shared by beams of equal size on the object's renderer, and start falls back to the main camera
 * when no target is set. update then multiplies the opacity by two factors, the target's distance
 * to the beam and the darkness of the scene, and writes the result to the material's alpha.
 */
#include "streaming/LightShaft.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

namespace hb {

HB_DEFINE_BEHAVIOUR(LightShaft) {}

Transform* mainCameraTransform() {
    GameObject* camera = GameObject::find("Main Camera");
    return camera ? &camera->transform() : nullptr;
}

namespace {

// Beams of one size share their mesh, so that the renderer draws all of them in one batch.
std::shared_ptr<const MeshData> sharedBladeMesh(float length, float topRadius, float bottomRadius) {
    // Weak pointers let a mesh go with its last user; the entry stays, and the next beam of that
    // size fills it again.
    static std::map<std::tuple<float, float, float>, std::weak_ptr<const MeshData>> made;
    std::weak_ptr<const MeshData>& entry = made[{length, topRadius, bottomRadius}];
    std::shared_ptr<const MeshData> mesh = entry.lock();
    if (!mesh) {
        mesh = std::make_shared<MeshData>(LightShaft::bladeMesh(length, topRadius, bottomRadius));
        entry = mesh;
    }
    return mesh;
}

} // namespace

// The size is read here only, so a later change of length or radius moves distanceTo's axis but
// not the drawn blades.
void LightShaft::awake() {
    renderer_ = getComponent<MeshRenderer>();
    if (renderer_) {
        renderer_->setMesh(sharedBladeMesh(length, topRadius, bottomRadius));
    }
}

void LightShaft::start() {
    if (!target) {
        target = mainCameraTransform();
    }
}

void LightShaft::update() {
    MeshRenderer* renderer = renderer_.get();
    if (renderer == nullptr) {
        return;
    }
    const RenderSettings* look = RenderSettings::active();
    // Without active render settings the scene counts as fully dark, and without a target the
    // distance plays no part.
    const float dark = look != nullptr ? darkness(look->ambientLight) : 1.0f;
    const float shown = target ? fadeAt(distanceTo(target->position())) * dark : dark;
    renderer->material.color.a = opacity * shown;
    // A beam that shows nothing costs no drawing.
    if (renderer->enabled() != (shown > 0.0f)) {
        renderer->setEnabled(shown > 0.0f);
    }
}

float LightShaft::fadeAt(float distance) const {
    // With no room for a fade the beam switches at fullFrom, which also keeps the division below
    // from a zero or negative range.
    if (fullFrom <= hiddenWithin) {
        return distance >= fullFrom ? 1.0f : 0.0f;
    }
    // Smoothstep, level at both ends so the fade starts and stops without a jerk. With 3 m and 10
    // m, a target at 4.75 m gives t = 0.25 and a result of about 0.16.
    const float t = std::clamp((distance - hiddenWithin) / (fullFrom - hiddenWithin), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float LightShaft::darkness(Color ambient) {
    // Full below an ambient of 0.15 (night), none above 0.4 (an overcast day).
    const float light = 0.2126f * ambient.r + 0.7152f * ambient.g + 0.0722f * ambient.b;
    // A grey ambient of 0.3 gives (0.4 - 0.3) / 0.25 = 0.4.
    return std::clamp((0.4f - light) / 0.25f, 0.0f, 1.0f);
}

float LightShaft::distanceTo(Vec3 point) const {
    const Vec3 top = transform().position();
    const Vec3 bottom = transform().transformPoint({0.0f, -length, 0.0f});
    const Vec3 axis = bottom - top;
    // The clamp keeps the nearest point between lamp and beam end, so a target above the lamp is
    // measured to the lamp itself. A beam scaled to nothing would divide by zero and counts as a
    // point.
    const float along = glm::dot(axis, axis) > 0.0f
                            ? std::clamp(glm::dot(point - top, axis) / glm::dot(axis, axis), 0.0f, 1.0f)
                            : 0.0f;
    return glm::distance(point, top + axis * along);
}

MeshData LightShaft::bladeMesh(float length, float topRadius, float bottomRadius) {
    MeshData mesh;
    for (int blade = 0; blade < blades; ++blade) {
        // A blade reaches across the axis to both sides, so half a turn is enough: three blades
        // stand at 0, 60 and 120 degrees.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(blade) / blades;
        const Vec3 across{std::cos(angle), 0.0f, std::sin(angle)};
        const Vec3 facing{across.z, 0.0f, -across.x}; // the way the first side's quad faces
        // u across the blade, v up the beam: the picture's top at the lamp.
        const Vec3 corners[4] = {-across * topRadius, across * topRadius,
                                 across * bottomRadius + Vec3(0, -length, 0),
                                 -across * bottomRadius + Vec3(0, -length, 0)};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // The two sides need their own vertices because their normals are opposite.
        for (const float side : {1.0f, -1.0f}) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int i = 0; i < 4; ++i) {
                mesh.vertices.push_back({corners[i], facing * side, uvs[i]});
            }
            // Clockwise seen from the side the normal points to.
            const std::uint32_t front[6] = {0, 1, 2, 0, 2, 3};
            const std::uint32_t back[6] = {0, 2, 1, 0, 3, 2};
            for (const std::uint32_t index : side > 0.0f ? front : back) {
                mesh.indices.push_back(first + index);
            }
        }
    }
    return mesh;
}

} // namespace hb
