#pragma once

namespace hb {

// A part of the runtime that takes its turn in each frame (input, physics, scenes, rendering,
// the store). Registered with the world; called in registration order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void beginFrame() {}                // input events for the frame
    virtual void physicsStep(float /*step*/) {} // after the physics-step hooks: advance and dispatch
    virtual void sceneWork() {}                 // scene loads and unloads that are due
    virtual void render() {}                    // draw the frame
    virtual void afterGui() {}                  // after the immediate-mode GUI: present
    virtual void endFrame() {}                  // after routines waiting for the end of the frame
};

} // namespace hb
