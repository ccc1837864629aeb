#pragma once

// Passes the pointer events of its object to callbacks listed per kind of event, for code that wants
// events of another object's graphic without being a component there.
//
//   auto* relay = wheel.getComponent<ui::PointerEventRelay>();
//   if (relay == nullptr) relay = &wheel.addComponent<ui::PointerEventRelay>();
//   relay->add(ui::PointerEventKind::PointerDown, [this](const ui::PointerEvent& e) { press(e); });
//
// It handles every kind, so its object takes presses and drags itself (they do not reach its parents).
// Entries may also come from scene data, as persistent calls without the event argument.

#include "platform/core/Behaviour.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/UiEvent.hpp"

#include <vector>

namespace hb::ui {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
HB_ENUM_NAMES(PointerEventKind, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag)

class PointerEventRelay : public Behaviour,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler {
    HB_BEHAVIOUR(PointerEventRelay, Behaviour)

public:
    struct Entry {
        PointerEventKind kind = PointerEventKind::PointerDown;
        UiEvent<const PointerEvent&> callback;

        static void describe(RecordBuilder<Entry>& record);
    };

    // In order; an event runs every entry of its kind, in list order.
    std::vector<Entry> triggers;

    // Appends an entry with one listener; returns the listener's id within that entry's callback.
    ListenerId add(PointerEventKind kind, std::function<void(const PointerEvent&)> callback);

    void onPointerDown(PointerEvent& event) override { relay(PointerEventKind::PointerDown, event); }
    void onPointerUp(PointerEvent& event) override { relay(PointerEventKind::PointerUp, event); }
    void onPointerClick(PointerEvent& event) override { relay(PointerEventKind::PointerClick, event); }
    void onBeginDrag(PointerEvent& event) override { relay(PointerEventKind::BeginDrag, event); }
    void onDrag(PointerEvent& event) override { relay(PointerEventKind::Drag, event); }
    void onEndDrag(PointerEvent& event) override { relay(PointerEventKind::EndDrag, event); }

private:
    void relay(PointerEventKind kind, const PointerEvent& event);
};

} // namespace hb::ui
