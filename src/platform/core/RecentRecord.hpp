#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace hb {

// Appends to an in-memory record of the run (log lines, analytics events) that a session of hours
// must not let grow without end: once it holds twice `keep` entries the oldest go, so it always holds
// at least the newest `keep` and never more than twice as many.
template <class T>
void appendRecent(std::vector<T>& record, T entry, std::size_t keep) {
    if (record.size() >= 2 * keep) {
        record.erase(record.begin(), record.end() - static_cast<std::ptrdiff_t>(keep - 1));
    }
    record.push_back(std::move(entry));
}

} // namespace hb
