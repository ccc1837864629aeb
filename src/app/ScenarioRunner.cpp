/*
 * Plays a script from one call per frame: beginFrame first sends one queued pointer event, then
 * takes the steps that are due by the clock. A waitFor step is parked in waiting_ and closes the
 * loop until stillWaiting sees its object active and moves the later times. The other steps go to
 * run, which acts at once on the host, the world or the store and queues pointer events for later
 * frames. A failure ends in fail, whose error text is also the flag that stops beginFrame.
 */
#include "app/ScenarioRunner.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/TypeInfo.hpp"
#include "platform/core/World.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <algorithm>
#include <numeric>

namespace hb::app {

namespace {
// A component of a derived type matches too. The pointer is borrowed from its object.
Behaviour* firstActiveOfType(const TypeInfo& type) {
    for (GameObject* object : World::current().allObjects()) {
        if (!object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (component->enabled() && component->type().isA(type)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

std::string describe(const PointerTarget& target) {
    if (const auto* name = std::get_if<std::string>(&target)) {
        return "\"" + *name + "\"";
    }
    const glm::vec2 p = std::get<glm::vec2>(target);
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}
} // namespace

// order_ takes its size from the member scenario_, which is declared earlier and so already holds
// the moved steps.
ScenarioRunner::ScenarioRunner(Scenario scenario, ScenarioHost& host, Clock clock)
    : scenario_(std::move(scenario))
    , host_(host)
    , clock_(std::move(clock))
    , order_(scenario_.steps.size()) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Stable, to keep file order among equal times: steps at 2, 1 and 1 play in the order 1, 2, 0.
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return scenario_.steps[a].at < scenario_.steps[b].at;
    });
}

void ScenarioRunner::beginFrame() {
    if (failed()) {
        return;
    }
    // One event per frame, before new steps, so a tap pressed in this frame is released in the
    // next at the earliest.
    if (!followUps_.empty()) {
        auto followUp = std::move(followUps_.front());
        followUps_.pop_front();
        followUp();
    }
    const double now = clock_();
    // stillWaiting must come before the time test, because it can change shift_. It is asked again
    // after each step, so a wait whose object is already active lets due steps follow in the same
    // frame.
    while (!failed() && !stillWaiting(now) && next_ < order_.size() &&
           scenario_.steps[order_[next_]].at + shift_ <= now) {
        const std::size_t index = order_[next_++];
        if (std::holds_alternative<WaitForAction>(scenario_.steps[index].action)) {
            waiting_ = index;
            waitStarted_ = now;
            continue;
        }
        run(index);
    }
}

bool ScenarioRunner::stillWaiting(double now) {
    if (!waiting_) {
        return false;
    }
    const auto& wait = std::get<WaitForAction>(scenario_.steps[*waiting_].action);
    const std::optional<ScenarioHost::ObjectState> state = host_.inspect(wait.object);
    if (state && state->active) {
        // A wait begun at 5 s and met at 12 s adds 7, so a step written for 6 s comes due at 13 s.
        shift_ += now - waitStarted_;
        waiting_.reset();
        return false;
    }
    // Tested after the object, so one that turns up in a late frame still counts.
    if (now - waitStarted_ > wait.timeout) {
        fail(*waiting_,
             "\"" + wait.object + "\" was not active within " + std::to_string(wait.timeout) + " s");
    }
    return true;
}

// A condition left out of the step is not compared, but the object must exist even when both are.
// An object without a UI text fails any text condition.
void ScenarioRunner::expect(std::size_t index, const ExpectAction& expected) {
    const std::optional<ScenarioHost::ObjectState> state = host_.inspect(expected.object);
    if (!state) {
        fail(index, "no object matches \"" + expected.object + "\"");
    } else if (expected.active && state->active != *expected.active) {
        fail(index, "\"" + expected.object + "\" is " + (state->active ? "active" : "inactive"));
    } else if (expected.text && state->text != expected.text) {
        fail(index, "\"" + expected.object + "\" shows \"" + state->text.value_or("(no text)") +
                        "\", not \"" + *expected.text + "\"");
    }
}

// The index is the step's place in the file, not in order_. Queued pointer events are dropped, so
// a drag under way gets no release.
void ScenarioRunner::fail(std::size_t index, const std::string& what) {
    error_ = "scenario steps[" + std::to_string(index) + "]: " + what;
    Log::error(error_);
    followUps_.clear();
    host_.quit();
}

bool ScenarioRunner::locate(std::size_t index, const PointerTarget& target, glm::vec2& pixel) {
    if (auto found = host_.locate(target)) {
        pixel = *found;
        return true;
    }
    fail(index, "no active UI object matches " + describe(target));
    return false;
}

// A WaitForAction matches no branch here, since beginFrame keeps it back.
void ScenarioRunner::run(std::size_t index) {
    const ScenarioAction& action = scenario_.steps[index].action;
    glm::vec2 pixel{0.0f};
    if (const auto* key = std::get_if<KeyAction>(&action)) {
        if (!host_.setKey(key->key, key->down)) {
            fail(index, "unknown key \"" + key->key + "\"");
        }
    } else if (const auto* tap = std::get_if<TapAction>(&action)) {
        if (locate(index, tap->target, pixel)) {
            host_.pointerDown(pixel);
            // The release reuses the pixel of the press, even if the object has moved by then.
            followUps_.push_back([this, pixel] { host_.pointerUp(pixel); });
        }
    } else if (const auto* down = std::get_if<PointerDownAction>(&action)) {
        if (locate(index, down->target, pixel)) {
            host_.pointerDown(pixel);
        }
    } else if (const auto* up = std::get_if<PointerUpAction>(&action)) {
        if (locate(index, up->target, pixel)) {
            host_.pointerUp(pixel);
        }
    } else if (const auto* drag = std::get_if<DragAction>(&action)) {
        if (locate(index, drag->from, pixel)) {
            host_.pointerDown(pixel);
            for (int i = 1; i <= drag->frames; ++i) {
                // Each point is measured from the start, so rounding does not add up: 100 pixels
                // in 4 frames gives 25, 50, 75 and 100. The release follows as one more queued
                // event at the end point.
                const glm::vec2 at =
                    pixel + drag->by * (static_cast<float>(i) / static_cast<float>(drag->frames));
                followUps_.push_back([this, at] { host_.pointerMove(at); });
            }
            const glm::vec2 end = pixel + drag->by;
            followUps_.push_back([this, end] { host_.pointerUp(end); });
        }
    } else if (const auto* send = std::get_if<SendAction>(&action)) {
        // Type, method and live component are looked up in that order, so the error names the
        // first one missing.
        const TypeInfo* type = TypeRegistry::find(send->component);
        if (type == nullptr) {
            fail(index, "no component type \"" + send->component + "\"");
        } else if (type->findMethod(send->method) == nullptr) {
            fail(index, send->component + " has no method \"" + send->method + "\" callable by name");
        } else if (Behaviour* target = firstActiveOfType(*type)) {
            type->findMethod(send->method)->call(*target, send->arg);
        } else {
            fail(index, "no active " + send->component);
        }
    } else if (const auto* set = std::get_if<SetAction>(&action)) {
        for (const StoreValue& value : set->values) {
            // The visit wraps whichever of int, float or string the step holds.
            std::visit([&](const auto& v) { PreferenceStore::current().set(value.key, PreferenceValue(v)); },
                       value.value);
        }
    } else if (const auto* shot = std::get_if<ScreenshotAction>(&action)) {
        if (!host_.screenshot(shot->file)) {
            fail(index, "no picture to write to " + shot->file);
        }
    } else if (std::holds_alternative<QuitAction>(action)) {
        host_.quit();
    } else if (const auto* expected = std::get_if<ExpectAction>(&action)) {
        expect(index, *expected);
    }
}

} // namespace hb::app
