/*
 * Keeps the last two step poses of each tracked transform and works out the rigid motion from its
 * real pose to the blended one to draw. beforeStep() and afterStep() enclose each fixed step;
 * setBlend() and then correction() follow for the frame. A transform holds the index of its entry,
 * so entries never shift: freed slots are reused through free_.
 */
#include "platform/core/PoseInterpolation.hpp"

#include "platform/core/Transform.hpp"

#include <cmath>

namespace hb {
namespace {

// Closer than this the pose is the one the step left (the transform's own float round trip).
constexpr float samePositionTolerance = 1e-4f;        // m
constexpr float sameRotationTolerance = 1.0f - 1e-7f; // |cos| of half the angle between them

} // namespace

bool PoseInterpolation::Correction::identity() const {
    // An exact comparison: a correction that is only nearly nothing does not count as identity.
    return translation == Vec3(0.0f) && rotation == Quat(1, 0, 0, 0);
}

PoseInterpolation::Pose PoseInterpolation::poseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

bool PoseInterpolation::samePose(const Pose& a, const Pose& b) {
    const Vec3 offset = a.position - b.position;
    // Squared lengths save the root, and abs treats q and -q as one rotation.
    return glm::dot(offset, offset) <= samePositionTolerance * samePositionTolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= sameRotationTolerance;
}

void PoseInterpolation::restartIfMoved(Entry& entry, const Pose& now) {
    if (!samePose(now, entry.latest)) {
        // With both poses equal, any blend gives the present pose, so no streak is drawn.
        entry.previous = now;
        entry.latest = now;
        entry.valid = false;
    }
}

void PoseInterpolation::track(Transform& transform) {
    if (transform.interpolationSlot_ >= 0) {
        return;
    }
    int slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    const Pose now = poseOf(transform);
    entry = Entry{&transform, now, now, {}, 0, false};
    transform.interpolationSlot_ = slot;
}

void PoseInterpolation::untrack(Transform& transform) {
    const int slot = transform.interpolationSlot_;
    if (slot < 0 || slot >= static_cast<int>(entries_.size())) {
        return;
    }
    // The emptied handle makes the step loops pass over this slot until it is reused.
    entries_[static_cast<std::size_t>(slot)] = Entry{};
    free_.push_back(slot);
    transform.interpolationSlot_ = -1;
}

bool PoseInterpolation::tracks(const Transform& transform) const {
    return transform.interpolationSlot_ >= 0;
}

void PoseInterpolation::beforeStep() {
    for (Entry& entry : entries_) {
        if (const Transform* transform = entry.transform.get()) {
            restartIfMoved(entry, poseOf(*transform));
        }
    }
}

void PoseInterpolation::afterStep() {
    for (Entry& entry : entries_) {
        if (const Transform* transform = entry.transform.get()) {
            // Shift first, or the pose before the step would be lost.
            entry.previous = entry.latest;
            entry.latest = poseOf(*transform);
            entry.valid = false;
        }
    }
}

PoseInterpolation::Correction PoseInterpolation::correction(const Transform& tracked, std::uint64_t frame) {
    const int slot = tracked.interpolationSlot_;
    if (slot < 0 || slot >= static_cast<int>(entries_.size())) {
        return {};
    }
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    // Must come before the cache test, since a move within the frame makes the cached correction
    // stale.
    restartIfMoved(entry, poseOf(tracked));
    // The blend is not part of this test, so it has to be set before the frame's first call.
    if (entry.valid && entry.frame == frame) {
        return entry.correction;
    }
    const Vec3 position = math::lerp(entry.previous.position, entry.latest.position, blend_);
    const Quat rotation = math::slerp(entry.previous.rotation, entry.latest.rotation, blend_);
    Correction correction;
    correction.rotation = glm::normalize(rotation * glm::inverse(entry.latest.rotation));
    // Chosen so that apply() takes the latest position to the drawn one. Without rotation, with x
    // going from 1 to 3 and a blend of 0.25, the drawn x is 1.5 and the translation -1.5; a child
    // at 4 is drawn at 2.5.
    correction.translation = position - correction.rotation * entry.latest.position;
    entry.correction = correction;
    entry.frame = frame;
    entry.valid = true;
    return correction;
}

} // namespace hb
