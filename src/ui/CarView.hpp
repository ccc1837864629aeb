#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace hb {

// Dragging sideways over its UI object orbits the garage camera around the vehicle shown. While
// dragging is enabled the camera hangs under a pivot placed at that vehicle.
class CarView : public Behaviour, public ui::DragHandler {
    HB_BEHAVIOUR(CarView, Behaviour)

public:
    static CarView* instance() { return instance_.get(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onDrag(ui::PointerEvent& event) override;

    bool dragEnabled() const { return dragEnabled_; }
    // On: the pivot moves to the shown vehicle and the camera under it; off: both are let go,
    // keeping their world poses.
    void setDragEnabled(bool enabled);

    HB_FIELD(float, sensetivity, 0.3f, Range{0, 10}, Unit{"°/px"});
    HB_FIELD(Handle<Transform>, centerPoint, {});
    HB_FIELD(Handle<Transform>, mainCamera, {});

private:
    static Handle<CarView> instance_;
    bool dragEnabled_ = true;
};

} // namespace hb
