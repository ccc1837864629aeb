#pragma once

namespace hb {

// How foliage moves in the wind: a slow lean and a quicker flutter, the same in the picture and in the
// shadows. GLSL for vertex shaders that declare uTime (SceneShading does).
namespace WindSway {
const char* glsl();
} // namespace WindSway

} // namespace hb
