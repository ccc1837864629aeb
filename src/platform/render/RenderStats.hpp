#pragma once

namespace hb {

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;       // every draw command sent to the GPU, shadow pass included
    int materialChanges = 0; // material switches between draws; batching keeps this low
    int culledItems = 0;     // draw items outside the camera's view, not drawn
    int triangles = 0;
    long scenePixels = 0; // of the picture the 3D scene is drawn into (see the render scale)
};

} // namespace hb
