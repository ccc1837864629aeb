#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/EnabledComponents.hpp"

#include <cstdint>

namespace hb {

// A view into the scene from its object, looking along the object's forward axis. Every enabled
// camera draws each frame, lowest depth first, into its viewport rectangle.
class Camera : public ListedBehaviour<Camera> {
    HB_BEHAVIOUR(Camera, Behaviour)

public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    HB_MEMBER_ENUM_NAMES(ClearFlags, Skybox, SolidColor, Depth, Nothing)

    // The enabled camera on the object tagged "MainCamera"; null when there is none.
    static Camera* main();

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;              // drawing order among cameras
    std::uint32_t cullingMask = ~0u; // the layers it shows, one bit per layer
    Vec4 rect{0.0f, 0.0f, 1.0f,
              1.0f};       // viewport: x, y, width, height in fractions of the screen from the bottom left
    bool mirrored = false; // left and right swapped, as in a mirror

    bool showsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
    }
    // The view as the renderer takes it, from the object's current pose.
    CameraView view() const;
};

} // namespace hb
