#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/ShaderProgram.hpp"

namespace hb {

// Depth of the scene as the sun sees it, covering the camera's view up to a distance. Needs a current
// GL context.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int size() const { return size_; }
    // Draws the shadow casters; returns the number of draw calls. Leaves its own framebuffer bound.
    int render(const RenderFrame& frame, float aspect, float distance);

    // World space to shadow-map space (x, y and depth in 0..1), valid after render().
    const glm::mat4& shadowMatrix() const { return shadowMatrix_; }
    // Width of one shadow-map texel in metres.
    float texelSize() const { return texelSize_; }
    void bind(int unit) const;

private:
    // Fits the sun's view around the part of the camera's view that shadows reach.
    glm::mat4 fitLight(const CameraView& camera, const glm::vec3& sunDirection, float aspect, float distance);

    int size_;
    unsigned int framebuffer_ = 0;
    unsigned int depthTexture_ = 0;
    ShaderProgram program_;
    int lightViewProjection_;
    int model_;
    glm::mat4 shadowMatrix_{1.0f};
    float texelSize_ = 0.0f;
};

} // namespace hb
