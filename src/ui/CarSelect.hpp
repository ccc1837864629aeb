#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

#include <vector>

namespace hb {

// The garage's carousel: flies the camera from one parked vehicle's viewpoint to the next, through an
// intermediate pose between neighbours, and tells which vehicle is shown. Moves queue up: pressing
// next twice flies on to the second vehicle at twice the speed; the opposite direction takes back the
// last queued move. It runs its frames only while a move is under way.
class CarSelect : public Behaviour {
    HB_BEHAVIOUR(CarSelect, Behaviour)

public:
    static CarSelect* instance() { return instance_.get(); }

    void awake() override;
    void onDestroy() override;
    void update() override;

    void moveNext();
    void movePrevious();
    // The target of the move under way, or the vehicle at rest.
    int goal() const;
    GameObject* goalPoint() const;
    GameObject* selectedVehicle() const;
    float lerpSpeed() const;
    // Where the camera rests; -1 before the first arrival.
    // One frame toward the pose; true once there (the camera then stands exactly on it).
    bool goTo(const GameObject& point);
    int currentPoint() const { return currentPoint_; }
    int step() const { return step_; }
    std::size_t queuedPoses() const { return path_.size(); }

    HB_FIELD(Handle<Transform>, camera, {});
    HB_FIELD(std::vector<Handle<GameObject>>, vehicles, {});
    HB_FIELD(std::vector<Handle<GameObject>>, vehiclePoints, {});
    HB_FIELD(std::vector<Handle<GameObject>>, middlePoints,
             {}); // entry i lies between viewpoints i and i + 1
    HB_FIELD(float, stepLerpSpeed, 3.0f, Range{0.01, 100}, Unit{"1/s"});

private:
    int count() const { return static_cast<int>(vehiclePoints.size()); }
    GameObject* pointAt(const std::vector<Handle<GameObject>>& list, int index) const;
    void setDragging(bool enabled);
    void dropLastTwo();

    static Handle<CarSelect> instance_;
    int goal_ = 0;
    int step_ = 0;
    int currentPoint_ = 0; // -1 from creation until the first arrival
    std::vector<Handle<GameObject>> path_;
};

} // namespace hb
