/*
 * Flies the camera through path_, a queue of poses whose front is the one being approached. step_
 * counts the moves asked for, negative for backwards, and goal() adds it to currentPoint_ to find
 * the target. moveNext() and movePrevious() edit the queue and enable the component; update()
 * works through it and disables the component on arrival. Dragging in CarView is off during the
 * flight, as both move the camera.
 */
#include "ui/CarSelect.hpp"

#include "gameflow/TimerUtil.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"
#include "ui/CarView.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(CarSelect) {
    type.method("moveNext", &CarSelect::moveNext);
    type.method("movePrevious", &CarSelect::movePrevious);
}

Handle<CarSelect> CarSelect::instance_;

namespace {
constexpr float arrivalDistance = 0.15f;
}

void CarSelect::awake() {
    instance_ = this;
    // The pose appended here is viewpoint 0, so that the first move flies straight to it.
    path_.clear();
    if (GameObject* point = goalPoint()) {
        path_.emplace_back(point);
    }
    setEnabled(false);
    goal_ = 0;
    step_ = 0;
    currentPoint_ = -1;
    TimerUtil::release();
    moveNext();
}

void CarSelect::onDestroy() {
    if (instance_.get() == this) {
        instance_.reset();
    }
}

int CarSelect::goal() const {
    const int n = count();
    if (n == 0) {
        return 0;
    }
    // Wraps both ways: with 4 viewpoints, -1 gives 3 and 5 gives 1.
    return static_cast<int>(math::repeat(static_cast<float>(step_ + currentPoint_), static_cast<float>(n)));
}

GameObject* CarSelect::pointAt(const std::vector<Handle<GameObject>>& list, int index) const {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

GameObject* CarSelect::goalPoint() const {
    return pointAt(vehiclePoints, goal());
}

GameObject* CarSelect::selectedVehicle() const {
    return pointAt(vehicles, goal());
}

float CarSelect::lerpSpeed() const {
    // A move taken back can leave step_ at 0 with the camera still away from its goal, and a
    // factor of 0 would hold it there.
    return step_ == 0 ? stepLerpSpeed : stepLerpSpeed * static_cast<float>(std::abs(step_));
}

void CarSelect::setDragging(bool enabled) {
    if (CarView* view = CarView::instance()) {
        view->setDragEnabled(enabled);
    }
}

void CarSelect::dropLastTwo() {
    for (int i = 0; i < 2 && !path_.empty(); ++i) {
        path_.pop_back();
    }
}

void CarSelect::moveNext() {
    Log::info("******MOVING NEXT");
    setDragging(false);
    const std::size_t before = path_.size();
    const int n = count();
    if (n == 0) {
        return;
    }
    if (step_ < 0) {
        dropLastTwo();
    }
    // A further move forward adds two poses. When reversing, dropping the last two is enough
    // unless only one was left: the camera is then already past the middle pose and needs the way
    // back through it.
    if (before == 1 || step_ >= 0) {
        const int from = goal();
        path_.emplace_back(pointAt(middlePoints, from));
        path_.emplace_back(pointAt(vehiclePoints, static_cast<int>(math::repeat(static_cast<float>(from + 1),
                                                                                static_cast<float>(n)))));
    }
    ++step_;
    // Reversed before the middle pose was reached: nothing is queued, so the camera flies straight
    // to the goal, which is right only once step_ has changed.
    if (path_.empty()) {
        path_.emplace_back(goalPoint());
    }
    setEnabled(true);
}

void CarSelect::movePrevious() {
    setDragging(false);
    const int n = count();
    if (n == 0) {
        return;
    }
    bool appendPoses = true;
    if (step_ > 0) {
        const std::size_t before = path_.size();
        dropLastTwo();
        appendPoses = before == 1;
    }
    if (appendPoses) {
        // A middle pose has the index of the viewpoint before it, so going back from 2 to 1 uses
        // entry 1, the same as going from 1 to 2.
        const int to = static_cast<int>(math::repeat(static_cast<float>(goal() - 1), static_cast<float>(n)));
        path_.emplace_back(pointAt(middlePoints, to));
        path_.emplace_back(pointAt(vehiclePoints, to));
    }
    --step_;
    if (path_.empty()) {
        path_.emplace_back(goalPoint());
    }
    setEnabled(true);
}

void CarSelect::update() {
    goal_ = goal();
    // A pose that is gone (an empty entry of the scene's lists) is skipped.
    while (!path_.empty() && !path_.front()) {
        path_.erase(path_.begin());
    }
    if (path_.empty()) {
        return;
    }
    GameObject& target = *path_.front();
    if (!goTo(target)) {
        return;
    }
    if (&target != goalPoint()) {
        path_.erase(path_.begin());
        return;
    }
    path_.clear();
    // currentPoint_ 1 with step_ 2 becomes 3 with 0, so goal() stays the same; CarView asks for
    // the vehicle there when dragging is turned on below.
    currentPoint_ = goal_;
    step_ = 0;
    setEnabled(false);
    setDragging(true);
}

bool CarSelect::goTo(const GameObject& point) {
    if (!camera) {
        return true;
    }
    // A share of the remaining way: 3 per second at 60 frames per second is 5% a frame. The clamp
    // keeps a long frame from overshooting.
    const float t = std::clamp(lerpSpeed() * Time::deltaTime(), 0.0f, 1.0f);
    const Transform& pose = point.transform();
    camera->setPositionAndRotation(math::lerp(camera->position(), pose.position(), t),
                                   math::lerp(camera->rotation(), pose.rotation(), t));
    // Each frame covers only part of what is left, so the last stretch is jumped to end the
    // flight.
    if (glm::distance(camera->position(), pose.position()) < arrivalDistance) {
        camera->setPositionAndRotation(pose.position(), pose.rotation());
        return true;
    }
    return false;
}

} // namespace hb
