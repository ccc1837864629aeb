#pragma once

// A multicast event of a widget (a button's onClick, a slider's onValueChanged): listeners added in
// code, and calls written in scene data (persistentCalls), run in that order on invoke().
//
//   button.onClick.addListener([] { Log::info("clicked"); });
//   ListenerId id = slider.onValueChanged.addListener([](float v) { volume = v; });
//   slider.onValueChanged.removeListener(id);
//
// A listener may add or remove listeners, or destroy the widget, while the event runs: the listeners
// of one invoke() are those present when it began, and a removed one is not called.

#include "platform/core/FieldInfo.hpp"
#include "platform/core/MessageArg.hpp"
#include "platform/ui/PersistentCall.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace hb::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<PersistentCall> persistentCalls;

    ListenerId addListener(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(listener), true});
        listeners_.push_back(entry);
        return entry->id;
    }
    void removeListener(ListenerId id) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id == id) {
                e->live = false;
                return true;
            }
            return false;
        });
    }
    // The listeners added in code; the persistent calls stay.
    void removeAllListeners() {
        for (auto& e : listeners_) {
            e->live = false;
        }
        listeners_.clear();
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& e : snapshot) {
            if (e->live) {
                e->call(args...);
            }
        }
        if (!persistentCalls.empty()) {
            const auto calls = persistentCalls;
            const MessageArg dynamic = dynamicArgument(args...);
            for (const PersistentCall& call : calls) {
                call.invoke(dynamic);
            }
        }
    }

    static void describe(RecordBuilder<UiEvent>& record) {
        record.field("persistentCalls", &UiEvent::persistentCalls);
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
        bool live;
    };

    // A scalar first argument travels to the calls of scene data; anything else does not.
    static MessageArg dynamicArgument() { return {}; }
    template <class First, class... Rest>
    static MessageArg dynamicArgument(const First& first, const Rest&...) {
        using F = std::decay_t<First>;
        if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
                      std::is_same_v<F, std::string>) {
            return MessageArg(first);
        } else {
            return {};
        }
    }

    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace hb::ui
