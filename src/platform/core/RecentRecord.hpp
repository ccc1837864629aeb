#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace hb {

// An in-memory record of the run (analytics events) that a session of hours must not let grow without
// end: once it holds twice `keep` entries the oldest go, so it always holds at least the newest `keep`
// and never more than twice as many. Entries that went come back through take() with the room their
// texts had, and all of them are made at once with the room `prepare` gives them, so that recording
// allocates nothing.
template <class T>
class RecentRecord {
public:
    template <class Prepare>
    RecentRecord(std::size_t keep, Prepare prepare)
        : keep_(keep)
        , spare_(2 * keep) {
        entries_.reserve(2 * keep);
        for (T& entry : spare_) {
            prepare(entry);
        }
    }

    // An entry to fill and add.
    T take() {
        if (entries_.size() >= 2 * keep_) {
            const auto gone = entries_.end() - static_cast<std::ptrdiff_t>(keep_ - 1);
            for (auto entry = entries_.begin(); entry != gone; ++entry) {
                spare_.push_back(std::move(*entry));
            }
            entries_.erase(entries_.begin(), gone);
        }
        if (spare_.empty()) {
            return T{};
        }
        T entry = std::move(spare_.back());
        spare_.pop_back();
        return entry;
    }

    void add(T entry) { entries_.push_back(std::move(entry)); }

    // Oldest first.
    const std::vector<T>& entries() const { return entries_; }

    void clear() {
        for (T& entry : entries_) {
            spare_.push_back(std::move(entry));
        }
        entries_.clear();
    }

private:
    std::size_t keep_;
    std::vector<T> entries_;
    std::vector<T> spare_;
};

} // namespace hb
