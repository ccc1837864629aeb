#pragma once

namespace hb {

// Vertex attribute locations every mesh shader shares.
namespace ShaderLayout {
constexpr unsigned int kPosition = 0;
constexpr unsigned int kNormal = 1;
constexpr unsigned int kUv = 2;
constexpr unsigned int kColour = 3;       // normalised bytes
constexpr unsigned int kModel = 4;        // four columns, per instance
constexpr unsigned int kNormalMatrix = 8; // three columns, per instance
constexpr unsigned int kData = 11;        // per instance
constexpr unsigned int kInstanceColumns = 8;

// The declarations, for the top of a vertex shader.
constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aNormalMatrix0; // w: sway phase
layout(location = 9) in vec3 aNormalMatrix1;
layout(location = 10) in vec3 aNormalMatrix2;
layout(location = 11) in vec4 aData;
mat3 normalMatrix() { return mat3(aNormalMatrix0.xyz, aNormalMatrix1, aNormalMatrix2); }
)";
} // namespace ShaderLayout

} // namespace hb
