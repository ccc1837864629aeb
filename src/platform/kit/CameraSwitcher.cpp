#include "platform/kit/CameraSwitcher.hpp"

#include "platform/core/Log.hpp"
#include "platform/kit/CameraClearance.hpp"
#include "platform/kit/SmoothFollow.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(CameraSwitcher) {
    type.method("nextCamera", &CameraSwitcher::nextCamera);
}

void CameraSwitcher::awake() {
    // The switcher may sit on the truck's root or on one of its parts.
    Transform* holder = transform().find(kAnchorsName);
    if (holder == nullptr) {
        holder = transform().root().find(kAnchorsName);
    }
    anchors_.clear();
    if (holder != nullptr) {
        for (Transform* anchor : holder->children()) {
            anchors_.emplace_back(&anchor->gameObject());
        }
    }
    showOnly(-1);
}

void CameraSwitcher::showOnly(int index) {
    // What hangs under a view (the cab's dashboard) is drawn, and runs, only while that view is on.
    for (int i = 0; i < static_cast<int>(anchors_.size()); ++i) {
        if (GameObject* anchor = anchors_[static_cast<std::size_t>(i)].get()) {
            anchor->setActive(i == index);
        }
    }
}

void CameraSwitcher::lateUpdate() {
    if (index_ < 0) {
        return;
    }
    GameObject* camera = mainCamera.get();
    const GameObject* anchor = anchors_[static_cast<std::size_t>(index_)].get();
    if (camera == nullptr || anchor == nullptr || camera->transform().parent() != &anchor->transform()) {
        return;
    }
    const Transform& view = anchor->transform();
    const Vec3 pivot = cameraPivot(transform().position());
    const Vec3 seat = view.position();
    const float full = glm::distance(pivot, seat);
    const float share = full > 1e-4f ? clearReach(pivot, seat, clearance) / full : 1.0f;
    camera->transform().setLocalPosition(view.inverseTransformPoint(pivot + (seat - pivot) * share));
}

void CameraSwitcher::nextCamera() {
    const int count = static_cast<int>(anchors_.size());
    select(index_ < count - 1 ? index_ + 1 : -1);
}

void CameraSwitcher::select(int index) {
    index_ = index;
    GameObject* camera = mainCamera.get();
    if (camera == nullptr) {
        Log::error("CameraSwitcher on '" + gameObject().name() + "' has no main camera to move");
        return;
    }
    SmoothFollow* follow = camera->getComponent<SmoothFollow>();
    if (index < 0) {
        camera->transform().setParent(nullptr);
        showOnly(-1);
        if (follow != nullptr) {
            follow->setEnabled(true);
        }
    } else {
        // Onto the new anchor before the old one goes dark, so the camera itself never does.
        GameObject* anchor = anchors_[static_cast<std::size_t>(index)].get();
        if (anchor != nullptr) {
            anchor->setActive(true);
            camera->transform().setParent(&anchor->transform());
        }
        showOnly(index);
        if (follow != nullptr) {
            follow->setEnabled(false);
        }
    }
    camera->transform().setLocalPosition(Vec3(0.0f));
    camera->transform().setLocalRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Back behind the truck at once, not swinging in from the world's origin.
    if (index < 0 && follow != nullptr) {
        follow->snap();
    }
}

} // namespace hb
