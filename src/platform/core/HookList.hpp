#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hb {

class Behaviour;

// The running behaviours of one frame hook, in the order they joined the world (which is the order
// the hook runs in). A walk visits those on the list when it began: one that leaves before its turn
// is skipped, one that joins before its turn is visited if it joined the world before the walk
// began, and one that joins behind the walk waits for the next. Removal leaves a gap that
// compact() closes when no walk runs, so nothing shifts under a walk and no step allocates once the
// list has grown.
class HookList {
public:
    // `order` is the behaviour's place in the world; each behaviour has its own.
    void add(Behaviour& behaviour, std::uint64_t order);
    void remove(const Behaviour& behaviour, std::uint64_t order);
    // Calls `call` on each behaviour of the list whose order is below `joinedBefore`.
    template <class Call>
    void forEach(std::uint64_t joinedBefore, Call call);
    void compact();

    std::size_t size() const { return entries_.size() - gaps_; }

private:
    struct Entry {
        std::uint64_t order;
        Behaviour* behaviour; // null: removed
    };
    static constexpr std::size_t notWalking = static_cast<std::size_t>(-1);

    std::size_t find(std::uint64_t order) const; // the first entry not before `order`

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    std::size_t cursor_ = notWalking; // the entry being visited during a walk
};

template <class Call>
void HookList::forEach(std::uint64_t joinedBefore, Call call) {
    for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order < joinedBefore; ++cursor_) {
        if (Behaviour* b = entries_[cursor_].behaviour) {
            call(*b);
        }
    }
    cursor_ = notWalking;
}

} // namespace hb
