/*
 * Turns sideways drags into a turn of centerPoint about the vertical axis, with mainCamera as its
 * child so that it orbits. CarSelect calls setDragEnabled() through instance(), off when a move
 * starts and on when the camera arrives; enabling and disabling this component do the same.
 */
#include "ui/CarView.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "ui/CarSelect.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(CarView) {}

Handle<CarView> CarView::instance_;

void CarView::awake() {
    instance_ = this;
}

void CarView::onEnable() {
    setDragEnabled(true);
    Log::info("()()(()()() MUST BE ENABLED");
    instance_ = this;
}

void CarView::onDisable() {
    Log::info("WARNING DISBALING BEFORE ENABLING");
    setDragEnabled(false);
}

void CarView::onDestroy() {
    if (instance_.get() == this) {
        instance_.reset();
    }
}

void CarView::setDragEnabled(bool enabled) {
    dragEnabled_ = enabled;
    if (enabled) {
        CarSelect* carousel = CarSelect::instance();
        GameObject* shown = carousel != nullptr ? carousel->selectedVehicle() : nullptr;
        if (!centerPoint || shown == nullptr) {
            return;
        }
        // The pivot is centred on the vehicle before the camera is attached; a camera attached
        // first would be carried along by that shift.
        centerPoint->setParent(&shown->transform(), true);
        centerPoint->setLocalPosition(Vec3(0.0f));
        if (mainCamera) {
            mainCamera->setParent(centerPoint.get(), true);
        }
        return;
    }
    const Transform* parent = transform().parent();
    Log::info("<color=red> !!IMPORTANT " + (parent != nullptr ? parent->gameObject().name() : std::string()) +
              " --> " + gameObject().name() + " </color>");
    if (centerPoint) {
        centerPoint->setParent(nullptr, true);
        if (mainCamera) {
            mainCamera->setParent(nullptr, true);
        }
    }
}

void CarView::onDrag(ui::PointerEvent& event) {
    if (dragEnabled_ && centerPoint) {
        // At the default sensitivity a drag of 100 px turns the pivot by 30 degrees.
        centerPoint->rotate(Vec3(0.0f, event.delta.x * sensetivity, 0.0f));
    }
}

} // namespace hb
