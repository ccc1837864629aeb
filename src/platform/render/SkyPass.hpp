#pragma once

#include "platform/render/RenderFrame.hpp"
#include "platform/render/ShaderProgram.hpp"

namespace hb {

// The sky gradient and sun, drawn where nothing else has been: after the opaque surfaces, on the far
// plane. Needs a current GL context.
class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const RenderFrame& frame, float aspect);

private:
    ShaderProgram program_;
    unsigned int vertexArray_ = 0; // empty: the one triangle comes from the vertex index
    int inverseViewProjection_, zenith_, horizon_, ground_, sunDirection_, sunColour_, sunCos_;
};

} // namespace hb
