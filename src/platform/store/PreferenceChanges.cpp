#include "platform/store/PreferenceChanges.hpp"

namespace hb {

void PreferenceChanges::set(std::string_view key, PreferenceValue value) {
    writes_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceChanges::erase(std::string_view key) {
    writes_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceChanges::eraseAll() {
    erasesAll_ = true;
    writes_.clear();
}

void PreferenceChanges::clear() {
    erasesAll_ = false;
    writes_.clear();
}

} // namespace hb
