#pragma once

#include "app/Scenario.hpp"
#include "app/ScenarioHost.hpp"
#include "platform/core/FrameSystem.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace hb::app {

// Plays a scenario: at the start of each frame, every step whose time has come, in time order.
// Runs before the input system, so what it injects counts in the same frame. A step that cannot be
// done stops the scenario with an error naming its index.
class ScenarioRunner : public FrameSystem {
public:
    using Clock = std::function<double()>; // real seconds since the run started

    ScenarioRunner(Scenario scenario, ScenarioHost& host, Clock clock);

    void beginFrame() override;

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool finished() const { return next_ >= order_.size() && followUps_.empty(); }

private:
    void run(std::size_t index);
    void fail(std::size_t index, const std::string& what);
    bool locate(std::size_t index, const PointerTarget& target, glm::vec2& pixel);
    // While a waitFor step holds the scenario: whether the object has come (or the wait timed out).
    bool stillWaiting(double now);
    void expect(std::size_t index, const ExpectAction& expected);

    Scenario scenario_;
    ScenarioHost& host_;
    Clock clock_;
    std::vector<std::size_t> order_; // step indices by time, file order among equal times
    std::size_t next_ = 0;
    // Later halves of taps and drags, one per frame.
    std::deque<std::function<void()>> followUps_;
    std::string error_;
    double shift_ = 0.0;                 // seconds the waits took, added to the later steps' times
    std::optional<std::size_t> waiting_; // the waitFor step that holds the scenario
    double waitStarted_ = 0.0;
};

} // namespace hb::app
