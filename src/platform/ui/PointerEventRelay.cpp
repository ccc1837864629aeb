#include "platform/ui/PointerEventRelay.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(PointerEventRelay) {
    type.field("triggers", &PointerEventRelay::triggers);
}

void PointerEventRelay::Entry::describe(RecordBuilder<Entry>& record) {
    record.field("kind", &Entry::kind).field("callback", &Entry::callback);
}

ListenerId PointerEventRelay::add(PointerEventKind kind, std::function<void(const PointerEvent&)> callback) {
    Entry& entry = triggers.emplace_back();
    entry.kind = kind;
    return entry.callback.addListener(std::move(callback));
}

void PointerEventRelay::relay(PointerEventKind kind, const PointerEvent& event) {
    // Copies, so a callback may add entries or destroy this object while the list is walked.
    const std::vector<Entry> entries = triggers;
    for (const Entry& entry : entries) {
        if (entry.kind == kind) {
            entry.callback.invoke(event);
        }
    }
}

} // namespace hb::ui
