/*
 * Keeps the entries sorted by order, so add and remove find their place by binary search. Removal
 * only clears the pointer: the order stays, keeping the search valid and letting a behaviour
 * rejoin in its gap until compact() erases it.
 */
#include "platform/core/HookList.hpp"

#include <algorithm>

namespace hb {

std::size_t HookList::find(std::uint64_t order) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, std::uint64_t o) { return e.order < o; });
    return static_cast<std::size_t>(at - entries_.begin());
}

void HookList::add(Behaviour& behaviour, std::uint64_t order) {
    const std::size_t at = find(order);
    if (at < entries_.size() && entries_[at].order == order) {
        if (entries_[at].behaviour == nullptr) {
            entries_[at].behaviour = &behaviour; // back in its old gap
            --gaps_;
        }
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), {order, &behaviour});
    // With the walk on entry 3, an insert at 1 or at 3 shifts that entry to 4; without the step it
    // would be visited twice.
    if (cursor_ != notWalking && at <= cursor_) {
        ++cursor_; // it went in behind the walk; the walk stays on its entry
    }
}

void HookList::remove(const Behaviour& behaviour, std::uint64_t order) {
    const std::size_t at = find(order);
    if (at < entries_.size() && entries_[at].behaviour == &behaviour) {
        entries_[at].behaviour = nullptr;
        ++gaps_;
    }
}

void HookList::compact() {
    if (gaps_ > 0 && cursor_ == notWalking) {
        std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
        gaps_ = 0;
    }
}

} // namespace hb
