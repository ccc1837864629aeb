/*
 * Checks scripted play from a JSON scenario in two stages: text turned into steps or one exact
 * error message, then steps turned into effects while a world runs. For the second stage the
 * fixture adds a runner to its world as a system, gives it a clock that the test advances by hand,
 * and lets it act on a fake host. Keys, pointer moves and object states go through that fake,
 * while sent messages and stored values reach real components and the real store. Tests that try
 * several cases in one world take each runner out before starting the next.
 */
#include "app/Scenario.hpp"

#include "app/ScenarioRunner.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <map>

namespace hb::test {

// A real component for the send steps to find by its type name. The running total shows both that
// the call arrived and which argument it carried.
class ScenarioTarget : public Behaviour {
    HB_BEHAVIOUR(ScenarioTarget, Behaviour)
public:
    int total = 0;
    void addAmount(int amount) { total += amount; }
};

// A send step gives its method as text, so the method has to be registered under that text here.
// "fly" is not, which is what one of the failure cases below relies on.
HB_DEFINE_BEHAVIOUR(ScenarioTarget) {
    type.method("addAmount", &ScenarioTarget::addAmount);
}

namespace {
using app::Scenario;

// Records what the runner asked of the game, one line per call.
struct FakeHost : app::ScenarioHost {
    // Keys, pointer and screenshots share one list, so a test can compare the order across all of
    // them and not just within one kind.
    std::vector<std::string> calls;
    bool quitAsked = false;
    bool setKey(const std::string& key, bool down) override {
        // The one key this host refuses. It returns before recording, so a refused key leaves no
        // line in the calls.
        if (key == "NoSuchKey") {
            return false;
        }
        calls.push_back("key " + key + (down ? " down" : " up"));
        return true;
    }
    // A target is either a name or a point. The single known name lies at 100,50, any other name
    // gives nothing, which the runner reports as no matching active UI object, and a point comes
    // back unchanged.
    std::optional<glm::vec2> locate(const app::PointerTarget& target) override {
        if (const auto* name = std::get_if<std::string>(&target)) {
            if (*name == "PauseButton") {
                return glm::vec2(100, 50);
            }
            return std::nullopt;
        }
        return std::get<glm::vec2>(target);
    }
    void pointerDown(glm::vec2 p) override { calls.push_back("down " + text(p)); }
    void pointerMove(glm::vec2 p) override { calls.push_back("move " + text(p)); }
    void pointerUp(glm::vec2 p) override { calls.push_back("up " + text(p)); }
    bool screenshot(const std::string& file) override {
        calls.push_back("screenshot " + file);
        return true;
    }
    void quit() override { quitAsked = true; }
    // No entry means that no object matches the path. That differs from an entry whose first value
    // is false, which is an object that exists but is inactive, and the runner words the two
    // errors differently.
    std::optional<ObjectState> inspect(const std::string& path) override {
        const auto found = objects.find(path);
        return found != objects.end() ? std::optional(found->second) : std::nullopt;
    }
    std::map<std::string, ObjectState> objects;
    // The cast drops the fraction, so 100.0 and 50.0 become "100,50" and the expected lines need
    // no decimals.
    static std::string text(glm::vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// For texts that must be valid. ASSERT cannot be used in a function that returns a value, so a
// parse error is recorded with EXPECT and the test goes on with a scenario without steps.
Scenario parsed(const std::string& text) {
    std::string error;
    auto scenario = Scenario::parse(text, "s.json", error);
    EXPECT_TRUE(scenario.has_value()) << error;
    return scenario.value_or(Scenario{});
}

TEST(ScenarioParse, RejectsMalformedStepsNamingTheStep) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Messages are compared whole, so wording, step index and column all count. The integers are
    // picked for what a 32-bit cast would make of them: 4294967297 would become 1, 1099511627776
    // would become 0 and 18446744073709551615 would become -1, all plausible values that would
    // hide the mistake. 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    const std::vector<Case> cases = {
        {"{", "s.json: line 1, column 2: broken JSON"},
        {"[]", "s.json: expected {\"steps\": [...]}"},
        {R"({"steps": [{"tap": "A"}]})", "s.json: steps[0]: missing \"at\""},
        {R"({"steps": [{"at": 0, "quit": true}, {"at": 1, "jump": 1}]})", "s.json: steps[1]: unknown action"},
        {R"({"steps": [{"at": 0, "tap": 5}]})", "s.json: steps[0]: tap: expected an object name or [x, y]"},
        {R"({"steps": [{"at": 0, "drag": {"from": "A", "by": [1]}}]})",
         "s.json: steps[0]: drag.by: expected [dx, dy]"},
        {R"({"steps": [{"at": 0, "send": {"component": "X"}}]})", "s.json: steps[0]: missing \"method\""},
        {R"({"steps": [{"at": 0, "set": {"money": [1]}}]})",
         "s.json: steps[0]: set.money: expected a number or a string"},
        {R"({"steps": [{"at": -1, "quit": true}]})", "s.json: steps[0]: at: expected a time in seconds"},
        // Numbers that do not fit are refused, never wrapped or cast out of range.
        {R"({"steps": [{"at": 1e400, "quit": true}]})",
         "s.json: line 1, column 19: the number 1e400 is outside the range of a double"},
        {R"({"steps": [{"at": 0, "drag": {"from": "A", "by": [1, 0], "frames": 4294967297}}]})",
         "s.json: steps[0]: drag.frames: expected a whole number from 1 to 2147483647"},
        {R"({"steps": [{"at": 0, "drag": {"from": "A", "by": [1e39, 0]}}]})",
         "s.json: steps[0]: drag.by: expected [dx, dy]"},
        {R"({"steps": [{"at": 0, "tap": [0, -1e39]}]})",
         "s.json: steps[0]: tap: expected an object name or [x, y]"},
        {R"({"steps": [{"at": 0, "set": {"money": 1099511627776}}]})",
         "s.json: steps[0]: set.money: expected a whole number from -2147483648 to 2147483647"},
        {R"({"steps": [{"at": 0, "set": {"money": -2147483649}}]})",
         "s.json: steps[0]: set.money: expected a whole number from -2147483648 to 2147483647"},
        {R"({"steps": [{"at": 0, "set": {"speed": 1e39}}]})",
         "s.json: steps[0]: set.speed: the number is outside the range of a float"},
        {R"({"steps": [{"at": 0, "send": {"component": "X", "method": "m", "arg": 18446744073709551615}}]})",
         "s.json: steps[0]: arg: expected a whole number from -2147483648 to 2147483647"},
        {R"({"steps": [{"at": 0, "waitFor": "WinPage", "timeout": 0}]})",
         "s.json: steps[0]: timeout: expected a time in seconds"},
        {R"({"steps": [{"at": 0, "expect": {"object": "A"}}]})",
         "s.json: steps[0]: expect: expected \"active\" or \"text\""},
        {R"({"steps": [{"at": 0, "expect": {"object": "A", "active": 1}}]})",
         "s.json: steps[0]: expect.active: expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Scenario::parse(c.text, "s.json", error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

// The counterpart of the refusals above: the last values that still fit must pass, so a range
// check that is off by one at either end fails here.
TEST(ScenarioParse, KeepsNumbersAtTheEndsOfTheirRange) {
    const Scenario scenario = parsed(R"({"steps": [
        {"at": 0, "set": {"least": -2147483648, "most": 2147483647}},
        {"at": 0, "drag": {"from": [0, 0], "by": [3.4e38, 0], "frames": 2147483647}}]})");
    ASSERT_EQ(scenario.steps.size(), 2u);
    const auto& set = std::get<app::SetAction>(scenario.steps[0].action);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(std::get<int>(set.values[0].value), -2147483647 - 1);
    EXPECT_EQ(std::get<int>(set.values[1].value), 2147483647);
    EXPECT_EQ(std::get<app::DragAction>(scenario.steps[1].action).frames, 2147483647);
}

struct ScenarioRun : ::testing::Test {
    World world;
    FakeHost host;
    double clock = 0.0;

    // The world is given a reference to the runner and the caller owns it, so the returned pointer
    // has to be kept for as long as frames run.
    std::unique_ptr<app::ScenarioRunner> start(const std::string& text) {
        auto runner = std::make_unique<app::ScenarioRunner>(parsed(text), host, [this] { return clock; });
        world.addSystem(*runner);
        return runner;
    }
    // The clock moves after the frame, so the first frame sees 0 and the tenth sees 0.225.
    void frame() {
        world.frame(0.025f);
        clock += 0.025;
    }
};

// The key release is written first but is due last. The two steps at 0.0 keep the order in which
// they are written.
TEST_F(ScenarioRun, StepsRunInTimeOrderAndTapsReleaseInTheNextFrame) {
    auto runner = start(R"({"steps": [
        {"at": 0.2, "key": "W", "down": false},
        {"at": 0.0, "key": "W"},
        {"at": 0.0, "tap": "PauseButton"},
        {"at": 0.03, "drag": {"from": [10, 10], "by": [20, 0], "frames": 2}}]})");
    // Ten frames reach past the last step at 0.2. The tap goes down in the frame at 0 and up in
    // the one at 0.025, before the drag of 0.03 comes due at 0.05.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    // The drag of 20 over 2 frames moves by 10 each time, from 10 to 20 to 30, and is released
    // where it ended.
    const std::vector<std::string> expected = {"key W down", "down 100,50", "up 100,50", "down 10,10",
                                               "move 20,10", "move 30,10",  "up 30,10",  "key W up"};
    EXPECT_EQ(host.calls, expected);
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed());
}

TEST_F(ScenarioRun, SendCallsTheFirstActiveReceiverAndSetWritesTypedValues) {
    // Created first and then switched off, so a search that ignored the active state could pick it
    // and leave the other total at 0.
    GameObject& inactive = GameObject::create("Inactive");
    inactive.addComponent<ScenarioTarget>();
    inactive.setActive(false);
    auto& target = GameObject::create("Target").addComponent<ScenarioTarget>();
    // The type written follows the JSON value: 500 is stored as an int, 0.5 as a float and the
    // quoted name as a string, and each is read back through the getter of its type.
    auto runner = start(R"({"steps": [
        {"at": 0, "send": {"component": "ScenarioTarget", "method": "addAmount", "arg": 7}},
        {"at": 0, "set": {"money": 500, "volume": 0.5, "SelectedVehicleName": "Mack DM600"}}]})");
    frame();
    EXPECT_EQ(target.total, 7);
    auto& store = PreferenceStore::current();
    EXPECT_EQ(store.getInt("money"), 500);
    EXPECT_FLOAT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_EQ(store.getString("SelectedVehicleName"), "Mack DM600");
}

// A wait holds the later steps, which then keep their distances from it; time spent waiting does not
// eat into them.
TEST_F(ScenarioRun, AWaitHoldsTheLaterStepsUntilTheObjectIsActive) {
    auto runner = start(R"({"steps": [
        {"at": 0.0, "waitFor": "WinPage"},
        {"at": 0.05, "key": "W"},
        {"at": 0.1, "expect": {"object": "WinPage/Title", "text": "LEVEL COMPLETE", "active": true}}]})");
    host.objects["WinPage"] = {false, {}};
    // These frames cover the clock from 0 to 0.475, well past the times written for both later
    // steps, so an empty call list shows that the wait holds them.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_TRUE(host.calls.empty());
    host.objects["WinPage"] = {true, {}};
    host.objects["WinPage/Title"] = {true, "LEVEL COMPLETE"};
    frame(); // the wait ends here
    frame();
    EXPECT_TRUE(host.calls.empty()) << "0.05 s after the wait, not at once";
    // The wait ended at 0.5, so the key step is due at 0.55, which is this frame. The expectation
    // follows at 0.6, within the three frames after it.
    frame();
    EXPECT_EQ(host.calls, std::vector<std::string>{"key W down"});
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed()) << runner->error();
}

TEST_F(ScenarioRun, AWaitThatTimesOutOrAnExpectationNotMetStopsTheRun) {
    struct Case {
        std::string step;
        std::string error;
    };
    // The states set in the loop below make each step fail for one reason: WinPage exists but is
    // inactive, Title is active with another text, and Missing has no entry.
    const std::vector<Case> cases = {
        {R"("waitFor": "WinPage", "timeout": 0.1)",
         "scenario steps[0]: \"WinPage\" was not active within 0.100000 s"},
        {R"("expect": {"object": "Missing", "active": true})",
         "scenario steps[0]: no object matches \"Missing\""},
        {R"("expect": {"object": "WinPage", "active": true})", "scenario steps[0]: \"WinPage\" is inactive"},
        {R"("expect": {"object": "Title", "text": "LOCKED"})",
         "scenario steps[0]: \"Title\" shows \"Morning Run\", not \"LOCKED\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Clears the calls and the quit flag of the case before. The clock is not reset, so the
        // second case starts at 0.25, where a step at 0 is already due.
        host = FakeHost{};
        host.objects["WinPage"] = {false, {}};
        host.objects["Title"] = {true, "Morning Run"};
        auto runner = start(R"({"steps": [{"at": 0, )" + c.step + R"(}]})");
        // Ten frames give 0.225 s, enough for the timeout of 0.1 s to pass.
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        EXPECT_EQ(runner->error(), c.error);
        EXPECT_TRUE(host.quitAsked);
        // Taken out while it still exists, since the pointer frees it at the end of this pass and
        // the next case runs frames in the same world.
        world.removeSystem(*runner);
    }
}

TEST_F(ScenarioRun, AStepThatCannotBeDoneStopsTheRunWithItsIndex) {
    struct Case {
        std::string action;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"("tap": "NoSuchButton")", "scenario steps[1]: no active UI object matches \"NoSuchButton\""},
        {R"("key": "NoSuchKey")", "scenario steps[1]: unknown key \"NoSuchKey\""},
        {R"("send": {"component": "Nothing", "method": "m"})",
         "scenario steps[1]: no component type \"Nothing\""},
        {R"("send": {"component": "ScenarioTarget", "method": "fly"})",
         "scenario steps[1]: ScenarioTarget has no method \"fly\" callable by name"},
        {R"("send": {"component": "ScenarioTarget", "method": "addAmount"})",
         "scenario steps[1]: no active ScenarioTarget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        host = FakeHost{};
        // The failing action sits between two good ones, all due at 0, so a single frame would run
        // all three. The first proves that earlier steps were carried out, the last that nothing
        // follows the failure.
        auto runner = start(R"({"steps": [{"at": 0, "key": "A"}, {"at": 0, )" + c.action +
                            R"(}, {"at": 0, "key": "D"}]})");
        frame();
        EXPECT_EQ(runner->error(), c.error);
        EXPECT_TRUE(host.quitAsked);
        EXPECT_EQ(host.calls, std::vector<std::string>{"key A down"}) << "steps after the failure do not run";
        world.removeSystem(*runner);
    }
}

} // namespace
} // namespace hb::test
