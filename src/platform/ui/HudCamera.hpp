#pragma once

// Sets up the camera the 3D HUD objects (the touch buttons with their red and gray materials) are seen
// through, so that at planeDistance in front of it the screen shows `height` world units (1 by
// default) from bottom to top, centred on the camera: with the camera at x = 0 the screen's right
// edge on that plane is at x = aspect / 2 and its left edge at -aspect / 2, which the pinning of HUD
// objects relies on. HUD objects sit on that plane.
//
// It drives the render Camera on its own object (added when missing): a narrow field of view for that
// height, and a depth-only clear so the HUD draws over the main camera's picture. Which layers it
// shows (cullingMask) and its depth order stay scene data of that Camera.
//
//   auto& hud = GameObject::create("HUD Camera").addComponent<ui::HudCamera>();
//   Vec3 rightEdge = hud.screenToWorld({ui::Screen::width(), ui::Screen::height() * 0.5f});

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

namespace hb {
class Camera;
}

namespace hb::ui {

class HudCamera : public Behaviour {
    HB_BEHAVIOUR(HudCamera, Behaviour)

public:
    float height = 1.0f;         // world units across the screen's height, on the HUD plane
    float planeDistance = 10.0f; // from the camera to the HUD plane along its view

    void awake() override;
    void lateUpdate() override;

    // The vertical field of view (degrees) that shows `height` at planeDistance.
    float fieldOfView() const;
    // A screen pixel (from the bottom left) on the HUD plane.
    Vec3 screenToWorld(Vec2 pixel) const;
    // The screen pixel (from the bottom left) a world point shows at.
    Vec2 worldToScreen(Vec3 point) const;
    // Half the plane's width for a width / height aspect ratio: where the screen's right edge is.
    float halfWidth(float aspect) const { return aspect * height * 0.5f; }

private:
    void applyTo(Camera& camera) const;
};

} // namespace hb::ui
