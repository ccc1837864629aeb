/*
 * Describes a camera's editable fields, finds the main camera and turns a camera into the plain
 * CameraView for drawing. depth and cullingMask are not part of that view, so whoever draws has to
 * read them from the camera.
 */
#include "platform/render/Camera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/internal/ColorVector.hpp"

#include <algorithm>

namespace hb {

// These ranges do not bind code that writes the public fields directly, so view() limits the clip
// distances itself.
HB_DEFINE_BEHAVIOUR(Camera) {
    type.field("fieldOfView", &Camera::fieldOfView).range(1, 179).unit("°");
    type.field("nearClipPlane", &Camera::nearClipPlane).range(0.01, 100000).unit("m");
    type.field("farClipPlane", &Camera::farClipPlane).range(0.02, 100000).unit("m");
    type.field("clearFlags", &Camera::clearFlags);
    type.field("backgroundColor", &Camera::backgroundColor);
    type.field("depth", &Camera::depth);
    type.field("cullingMask", &Camera::cullingMask);
    type.field("rect", &Camera::rect);
    type.field("mirrored", &Camera::mirrored);
}

// With several tagged cameras, the one enabled earliest wins, as the list keeps the order of
// enabling.
Camera* Camera::main() {
    for (Camera* camera : EnabledComponents<Camera>::all()) {
        if (camera->gameObject().compareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

CameraView Camera::view() const {
    CameraView view;
    view.position = transform().renderPosition();
    view.rotation = transform().renderRotation();
    view.fieldOfView = fieldOfView;
    // A degenerate clip range would give a projection of NaNs.
    view.nearClip = std::max(nearClipPlane, 0.01f);
    // Uses the corrected near distance, so far stays beyond it: near 50 and far 10 give a far of
    // 50.01.
    view.farClip = std::max(farClipPlane, view.nearClip + 0.01f);
    view.viewport = rect;
    view.mirrored = mirrored;
    view.clearColour = rgbOf(backgroundColor);
    // A value outside the enum leaves the view's default, Sky.
    switch (clearFlags) {
    case ClearFlags::Skybox:
        view.clear = CameraView::Clear::Sky;
        break;
    case ClearFlags::SolidColor:
        view.clear = CameraView::Clear::Colour;
        break;
    case ClearFlags::Depth:
        view.clear = CameraView::Clear::DepthOnly;
        break;
    case ClearFlags::Nothing:
        view.clear = CameraView::Clear::Nothing;
        break;
    }
    return view;
}

} // namespace hb
