#pragma once

#include "platform/core/Runtime.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hb::test {

// A behaviour that writes "name.hook" to a shared journal for every hook, and runs an optional
// action inside a chosen hook, so tests can act from inside the lifecycle.
class Recorder : public Behaviour {
    HB_BEHAVIOUR(Recorder, Behaviour)
public:
    static std::vector<std::string>& journal();

    std::map<std::string, std::function<void(Recorder&)>> actions;
    int ticks = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void tick() { ++ticks; }
    void tickBy(int amount) { ticks += amount; }

private:
    void note(const std::string& hook);
};

// Journal entries of one hook only, in order.
std::vector<std::string> only(const std::string& hook);
// Journal entries without the per-frame hooks.
std::vector<std::string> lifecycleOnly();

} // namespace hb::test
