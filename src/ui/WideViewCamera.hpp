#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/render/Camera.hpp"

namespace hb {

// Keeps a camera's sideways view on screens narrower than `narrowestAspect` (a phone held upright, a
// 4:3 tablet) by widening its vertical field of view, so that what stands beside the middle of the
// picture stays in it; on wider screens the camera keeps the field of view the scene gave it.
class WideViewCamera : public Behaviour {
    HB_BEHAVIOUR(WideViewCamera, Behaviour)

public:
    void awake() override;
    void lateUpdate() override;

    // The vertical field of view that shows as much sideways at this aspect as `fieldOfView` does
    // at `narrowestAspect`; `fieldOfView` itself at that aspect or wider.
    static float fieldOfViewFor(float fieldOfView, float aspect, float narrowestAspect);

    HB_FIELD(Handle<Camera>, camera, {});
    HB_FIELD(float, narrowestAspect, 16.0f / 9.0f, Range{0.1, 10});

private:
    float sceneFieldOfView_ = 60.0f;
};

} // namespace hb
