/*
 * Derives a camera's field of view and clip planes from the height wanted on the HUD plane, and
 * converts between screen pixels and that plane. The settings are applied on awake and again in
 * every late update, so changes to the fields take effect while running.
 */
#include "platform/ui/HudCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <cmath>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(HudCamera) {
    type.field("height", &HudCamera::height).range(0.001, 1000).unit("m");
    type.field("planeDistance", &HudCamera::planeDistance).range(0.02, 1000).unit("m");
}

float HudCamera::fieldOfView() const {
    // Half the height over the distance is the tangent of the half angle: height 1 at distance 10
    // gives about 5.7 degrees. The lower limit keeps the division away from zero.
    return 2.0f * std::atan(height * 0.5f / std::max(planeDistance, 0.02f)) * math::rad2Deg;
}

void HudCamera::applyTo(Camera& camera) const {
    camera.fieldOfView = fieldOfView();
    camera.clearFlags = Camera::ClearFlags::Depth;
    // The clip planes are only ever widened: a plane at 10 needs near at most 5 and far at least
    // 20.
    camera.nearClipPlane = std::min(camera.nearClipPlane, planeDistance * 0.5f);
    camera.farClipPlane = std::max(camera.farClipPlane, planeDistance * 2.0f);
}

void HudCamera::awake() {
    Camera* camera = getComponent<Camera>();
    applyTo(camera != nullptr ? *camera : gameObject().addComponent<Camera>());
}

void HudCamera::lateUpdate() {
    if (Camera* camera = getComponent<Camera>()) {
        applyTo(*camera);
    }
}

Vec3 HudCamera::screenToWorld(Vec2 pixel) const {
    const Vec2 screen = Screen::size();
    // Pixels become -0.5 to 0.5 around the centre, then plane units: on a 1920 by 1080 screen the
    // right edge lies about 0.89 from the centre.
    const Vec2 fromCentre =
        (pixel / screen - Vec2(0.5f)) * Vec2(halfWidth(screen.x / screen.y) * 2.0f, height);
    const Transform& t = transform();
    return t.position() + t.rotation() * Vec3(fromCentre, planeDistance);
}

Vec2 HudCamera::worldToScreen(Vec3 point) const {
    const Vec2 screen = Screen::size();
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (point - t.position());
    // Also keeps the division by local.z below from meeting zero.
    if (local.z <= 0) {
        return Vec2(-1e9f); // behind the camera: off screen
    }
    // Perspective: a point twice as far shows half as far from the centre.
    const Vec2 onPlane = Vec2(local) * (planeDistance / local.z);
    const Vec2 size{halfWidth(screen.x / screen.y) * 2.0f, height};
    return (onPlane / size + Vec2(0.5f)) * screen;
}

} // namespace hb::ui
