#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb {

// A touch item that reports itself to the control state under its object name ("Gas Pedal", "Horn",
// ...), and shows its pressed or switched-on look by its size and its first child's picture.
class UI_Item : public Behaviour, public ui::PointerDownHandler, public ui::PointerUpHandler {
    HB_BEHAVIOUR(UI_Item, Behaviour)

public:
    enum class Type {
        SingleClick = 0, // true only in the frame of the press
        Switchable = 1,  // toggles on each release
        Holdable = 2,    // true while held
    };
    HB_MEMBER_ENUM_NAMES(Type, SingleClick, Switchable, Holdable)

    bool active() const { return _active; }
    // Shows the item pressed (or switched on) or at rest.
    void setActive(bool active);
    // The first child's image, when that child is named otherwise than the item; null when none.
    ui::Image* switchableImage() const;

    void onPointerDown(ui::PointerEvent& event) override;
    void onPointerUp(ui::PointerEvent& event) override;

    void start() override;
    void update() override;
    void lateUpdate() override;

    HB_FIELD(Type, itemType, Type::SingleClick);
    HB_FIELD(float, sizeChange, 1, Range{0.1, 10}); // size factor while shown active
    HB_FIELD(bool, reverse, false);                 // inverts the value reported

private:
    void report(bool value) const;
    void followSwitchedState();

    bool _active = false;
    bool pressed = false;
    bool tappedThisFrame = false; // a single click to take back once the frame's updates are over
    Vec2 normalSize{0.0f};
    Vec2 changedSize{0.0f};
    Handle<ui::RectTransform> rectTransform;
    bool showAnim = false;
    float startTime = 0;
};

} // namespace hb
