/*
 * Writes each hook call of a Recorder into one journal shared by all of them, runs the action a
 * test has set for that hook, and filters the journal for the tests. The journal lives until the
 * program ends, so a test clears it before counting on its contents.
 */
#include "Recorder.hpp"

namespace hb::test {

HB_DEFINE_BEHAVIOUR(Recorder) {
    type.method("tick", &Recorder::tick);
    type.method("tickBy", &Recorder::tickBy);
}

std::vector<std::string>& Recorder::journal() {
    static std::vector<std::string> j;
    return j;
}

void Recorder::note(const std::string& hook) {
    journal().push_back(name() + "." + hook);
    if (auto it = actions.find(hook); it != actions.end()) {
        // Copied and erased before the call, so the action may change the map, even setting itself
        // again for this hook.
        auto action = it->second;
        actions.erase(it); // once
        action(*this);
    }
}

std::vector<std::string> only(const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& e : Recorder::journal()) {
        // The length check keeps the index of the dot in range: "truck.update" has 12 characters
        // and "update" 6, so the dot is at index 5.
        if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0 &&
            e[e.size() - hook.size() - 1] == '.') {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<std::string> lifecycleOnly() {
    std::vector<std::string> out;
    for (const auto& e : Recorder::journal()) {
        if (e.find(".fixedUpdate") == std::string::npos && e.find(".update") == std::string::npos &&
            e.find(".lateUpdate") == std::string::npos) {
            out.push_back(e);
        }
    }
    return out;
}

} // namespace hb::test
