#pragma once

#include "platform/render/FogSettings.hpp"
#include "platform/render/ShaderProgram.hpp"

namespace hb {

// The fog of every lit shader: a GLSL function `fogVisibility(distance)` (1 = clear, 0 = all fog),
// the linear fog colour `uFogColour`, and the uniforms behind them.
class FogShading {
public:
    static const char* glsl();

    explicit FogShading(const ShaderProgram& program);
    // The program has to be in use.
    void apply(const FogSettings& fog) const;

private:
    int mode_;
    int colour_;
    int parameters_;
};

} // namespace hb
