#pragma once

#include "gamecore/Subscription.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hb {

// The subscribers of one event type, called in the order of the event's steps (E::Step) and, within a
// step, in the order they subscribed. A handler may subscribe or unsubscribe anyone, itself included,
// while the event is being handed out: one that leaves is not called after, one that joins hears the
// next event.
template <class E>
class EventChannel {
public:
    using Step = typename E::Step;
    using Handler = std::function<void(const E&)>;

    EventChannel()
        : state_(std::make_shared<State>()) {}

    [[nodiscard]] Subscription subscribe(Step step, Handler handler) {
        const std::uint64_t id = state_->nextId++;
        Entry entry{step, id, std::move(handler), true};
        if (state_->publishing > 0) {
            state_->joining.push_back(std::move(entry));
        } else {
            state_->insert(std::move(entry));
        }
        return Subscription(std::weak_ptr<Subscription::Remover>(state_), id);
    }

    void publish(const E& event) {
        State& state = *state_;
        ++state.publishing;
        for (std::size_t i = 0; i < state.entries.size(); ++i) {
            // Entries are only marked while publishing, so the one running stays whole.
            if (state.entries[i].live) {
                state.entries[i].handler(event);
            }
        }
        if (--state.publishing == 0) {
            state.settle();
        }
    }

    std::size_t subscriberCount() const {
        return static_cast<std::size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                                      [](const Entry& e) { return e.live; }));
    }

private:
    struct Entry {
        Step step;
        std::uint64_t id;
        Handler handler;
        bool live = true; // false once unsubscribed while publishing
    };

    struct State : Subscription::Remover {
        std::vector<Entry> entries; // by step, then by subscription
        std::vector<Entry> joining; // subscribed while publishing
        std::uint64_t nextId = 1;
        int publishing = 0;

        void insert(Entry entry) {
            const auto at = std::upper_bound(entries.begin(), entries.end(), entry.step,
                                             [](Step step, const Entry& e) { return step < e.step; });
            entries.insert(at, std::move(entry));
        }

        void remove(std::uint64_t id) override {
            std::erase_if(joining, [id](const Entry& e) { return e.id == id; });
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->id != id) {
                    continue;
                }
                if (publishing > 0) {
                    it->live = false;
                } else {
                    entries.erase(it);
                }
                return;
            }
        }

        void settle() {
            std::erase_if(entries, [](const Entry& e) { return !e.live; });
            for (Entry& entry : joining) {
                insert(std::move(entry));
            }
            joining.clear();
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace hb
