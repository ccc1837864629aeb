#pragma once

#include "platform/store/PreferenceValue.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// The writes of one frame that have not reached the file yet, reduced to the state each key ends in:
// only that end state has to be committed, all at once.
class PreferenceChanges {
public:
    using Writes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    void set(std::string_view key, PreferenceValue value);
    void erase(std::string_view key);
    // Earlier writes of the frame are dropped: they would be deleted anyway.
    void eraseAll();
    void clear();

    bool empty() const { return !erasesAll_ && writes_.empty(); }
    // Everything stored is deleted before the writes are applied.
    bool erasesAll() const { return erasesAll_; }
    // Each written key's final state; no value means the key is deleted.
    const Writes& writes() const { return writes_; }

private:
    void put(std::string_view key, std::optional<PreferenceValue> value);
    // Entries go to the spares when the writes are done with, and come back for the next frame's
    // writes: a frame's changes allocate nothing once as many have been written before.
    void keepEntries();

    bool erasesAll_ = false;
    Writes writes_;
    std::vector<Writes::node_type> spare_;
};

} // namespace hb
