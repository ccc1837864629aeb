/*
 * Keeps at most one of the listed objects active. Choosing by name finds the index and hands over
 * to the index version, which turns every state off before turning one on.
 */
#include "ui/StateSwitcher.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace hb {

HB_DEFINE_BEHAVIOUR(StateSwitcher) {
    // The casts choose between the overloads, and each gets a registered name of its own.
    type.method("SwitchState", static_cast<void (StateSwitcher::*)(int)>(&StateSwitcher::SwitchState));
    type.method("SwitchStateNamed",
                static_cast<void (StateSwitcher::*)(const std::string&)>(&StateSwitcher::SwitchState));
}

namespace {

std::string upperCased(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::toupper is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

} // namespace

void StateSwitcher::SwitchState(int index) {
    for (const Handle<GameObject>& state : states) {
        if (state) {
            state->setActive(false);
        }
    }
    // An index outside the list leaves every state off.
    if (index >= 0 && index < static_cast<int>(states.size()) && states[index]) {
        states[index]->setActive(true);
    }
}

// Ignores case and takes the first match; an unknown name changes nothing, unlike an index out of
// range.
void StateSwitcher::SwitchState(const std::string& name) {
    const std::string wanted = upperCased(name);
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] && upperCased(states[i]->name()) == wanted) {
            SwitchState(static_cast<int>(i));
            return;
        }
    }
}

} // namespace hb
