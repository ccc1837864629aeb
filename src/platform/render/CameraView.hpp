#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hb {

// Where a frame is seen from. The camera looks along its local +Z with +Y up (left-handed).
struct CameraView {
    enum class Clear {
        Sky,       // the sky gradient behind everything
        Colour,    // the clear colour
        DepthOnly, // keeps the picture of the views drawn before, draws over it
        Nothing,   // keeps picture and depth
    };

    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Clear clear = Clear::Sky;
    glm::vec3 clearColour{0.19f, 0.3f, 0.47f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f,
                       1.0f}; // x, y, width, height in fractions of the frame, from the bottom left
    // Left and right swapped, as a mirror shows them. Such a small side view goes without shadows.
    bool mirrored = false;

    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::mat4 view() const;
    // OpenGL clip space (depth -1..1) for a width / height aspect ratio.
    glm::mat4 projection(float aspect) const;
};

} // namespace hb
