/*
 * Collects a frame's writes in a map with one entry per key, where a later write replaces an
 * earlier one and a deletion is an entry without a value. Finished entries move to a spare list as
 * map nodes and are refilled by put(), keeping their allocated keys.
 */
#include "platform/store/PreferenceChanges.hpp"

#include <algorithm>

namespace hb {

namespace {
// Room for the keys the game writes, so that a spare entry takes any of them without growing.
constexpr std::size_t keyRoom = 48;
} // namespace

void PreferenceChanges::set(std::string_view key, PreferenceValue value) {
    put(key, std::move(value));
}

void PreferenceChanges::erase(std::string_view key) {
    put(key, std::nullopt);
}

void PreferenceChanges::eraseAll() {
    // Stays set until clear(), so sets that follow in the same frame are kept as writes on top of
    // the deletion.
    erasesAll_ = true;
    keepEntries();
}

void PreferenceChanges::clear() {
    erasesAll_ = false;
    keepEntries();
}

void PreferenceChanges::put(std::string_view key, std::optional<PreferenceValue> value) {
    if (auto it = writes_.find(key); it != writes_.end()) {
        it->second = std::move(value);
        return;
    }
    if (spare_.empty()) {
        std::string owned;
        owned.reserve(std::max(key.size(), keyRoom));
        owned.assign(key);
        writes_.emplace(std::move(owned), std::move(value));
        return;
    }
    Writes::node_type entry = std::move(spare_.back());
    spare_.pop_back();
    // The key may be changed here because the node is outside the map.
    entry.key().assign(key);
    entry.mapped() = std::move(value);
    writes_.insert(std::move(entry));
}

void PreferenceChanges::keepEntries() {
    while (!writes_.empty()) {
        spare_.push_back(writes_.extract(writes_.begin()));
    }
}

} // namespace hb
