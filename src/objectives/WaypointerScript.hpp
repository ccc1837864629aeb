#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace hb {

// The guide arrow in front of the camera: shown in "checkpoints" levels and while a free-roam job
// runs, and always turned level toward the game manager's goal.
class WaypointerScript : public Behaviour {
    HB_BEHAVIOUR(WaypointerScript, Behaviour)

public:
    void start() override;
    void update() override;
    void updateArrowActivation();
    // Moves the holder under another camera, keeping its place in view.
    void SwitchCamera(Transform& camera);

    GameObject* arrow() const { return arrow_.get(); }

    // How far the arrow's plane leans toward the camera, tip up when it points ahead.
    float tiltTowardsView = 0.0f;

private:
    static bool arrowWanted();
    // The arrow's plane: level, leant toward the view by `tiltTowardsView`.
    Vec3 planeNormal() const;
    // Turns the holder within that plane so that its forward lies over the level `heading`.
    void aimLevel(Vec3 heading);

    Vec3 localPos_{0.0f};
    Handle<GameObject> arrow_;
};

} // namespace hb
