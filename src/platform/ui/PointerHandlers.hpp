#pragma once

// The pointer events a behaviour receives by implementing these interfaces next to Behaviour:
//
//   class Knob : public Behaviour, public ui::PointerDownHandler, public ui::DragHandler {
//       HB_BEHAVIOUR(Knob, Behaviour)
//   public:
//       void onPointerDown(ui::PointerEvent& event) override;
//       void onDrag(ui::PointerEvent& event) override;
//   };
//
// The UI system raycasts each pointer against the raycast-target graphics of the active canvases and
// takes the top-most one. From that graphic's object upwards, the first object with a behaviour that
// handles the event receives it:
// - down: at the press, to the first down handler; the object that handled it (or, without one, the
//   first click handler) becomes the press target;
// - up: at the release (or cancel), to the press target;
// - click: at the release, when the top-most graphic under the pointer leads to the same press target
//   and the press was not given over to a drag of another object (a cancel never clicks);
// - begin drag: once the pointer has moved dragThreshold pixels since the press, to the first drag
//   handler (an object implementing DragHandler) above the pressed graphic; then drag every frame the
//   pointer moves, and end drag at the release. When the drag goes to another object than the press
//   (a scroll view behind a button), the press target gets its up and no click.
// Handlers run only while their behaviour is enabled and its object active.
//
// Each interface is a few lines; they are kept together since they are always read together.

#include "platform/ui/PointerEvent.hpp"

namespace hb::ui {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& event) = 0;
};

} // namespace hb::ui
