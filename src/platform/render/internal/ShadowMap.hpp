#pragma once

#include "platform/render/CameraView.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/internal/DrawList.hpp"

namespace hb {

// Depth of the scene as the sun sees it, over the part of the camera's view near enough for sun
// shadows: one map that moves with the camera, and so with the truck it follows. Needs a current GL
// context.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int size() const { return size_; }
    // Aims the sun's view at the camera's view up to `distance` metres from the camera.
    void fit(const CameraView& camera, const glm::vec3& sunDirection, float aspect, float distance);
    // The volume the sun's view covers (valid after fit), for picking the casters.
    const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
    // Draws the casters; returns the number of draw calls. Leaves its own framebuffer bound.
    // `wind`: foliage sways, as in the picture.
    int render(const DrawList& casters, unsigned int instanceBuffer, float time, bool wind);

    // World space to shadow-map space (x, y and depth in 0..1), valid after fit().
    const glm::mat4& shadowMatrix() const { return shadowMatrix_; }
    // Width of one shadow-map texel in metres.
    float texelSize() const { return texelSize_; }
    // How far from the camera the shadows reach, metres.
    float reach() const { return reach_; }
    void bind(int unit) const;

private:
    int size_;
    unsigned int framebuffer_ = 0;
    unsigned int depthTexture_ = 0;
    ShaderProgram program_;
    int lightViewProjectionAt_, windAt_, timeAt_;
    glm::mat4 lightViewProjection_{1.0f};
    glm::mat4 shadowMatrix_{1.0f};
    float texelSize_ = 0.0f;
    float reach_ = 0.0f;
};

} // namespace hb
