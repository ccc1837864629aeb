#pragma once

// Base of the widgets a finger presses (Button, Toggle, Slider): the interactable switch and the
// look of the target graphic, tinted normal, pressed (clearly darker) or disabled.
// isPressed() is true from a press on the widget until that pointer lifts, wherever it went meanwhile.

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace hb::ui {

class Graphic;

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
    HB_BEHAVIOUR(Selectable, Behaviour)

public:
    bool interactable = true;
    Handle<Graphic> targetGraphic; // empty: the Graphic on the widget's own object
    Color normalColor = Color::white();
    Color pressedColor{0.55f, 0.55f, 0.55f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    bool isPressed() const { return pressedBy_ != noPointer; }
    Graphic* graphic() const;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

private:
    static constexpr int noPointer = -1000;
    void showState() const;
    int pressedBy_ = noPointer;
};

} // namespace hb::ui
