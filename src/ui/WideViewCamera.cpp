/*
 * Recomputes the camera's field of view in every lateUpdate from the value saved in awake, so one
 * widening never builds on an earlier one.
 */
#include "ui/WideViewCamera.hpp"

#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(WideViewCamera) {}

namespace {
// Wider than this the picture bends too much to be worth it.
constexpr float widestFieldOfView = 110.0f;
} // namespace

float WideViewCamera::fieldOfViewFor(float fieldOfView, float aspect, float narrowestAspect) {
    if (aspect <= 0.0f || aspect >= narrowestAspect) {
        return fieldOfView;
    }
    // For 60 degrees at 16:9, a 4:3 screen gets about 75.2; an upright 9:16 screen would need
    // about 122.6 and is held at 110.
    const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
    return std::min(glm::degrees(2.0f * std::atan(halfTan)), widestFieldOfView);
}

void WideViewCamera::awake() {
    if (camera) {
        sceneFieldOfView_ = camera->fieldOfView;
    }
}

void WideViewCamera::lateUpdate() {
    const Vec2 screen = ui::Screen::size();
    if (camera && screen.y > 0.0f) {
        camera->fieldOfView = fieldOfViewFor(sceneFieldOfView_, screen.x / screen.y, narrowestAspect);
    }
}

} // namespace hb
