/*
 * Turns a JSON script of timed steps into a list of typed actions. parse() checks the outer shape
 * and walks the steps in file order; readAction() picks the action by the key it finds, and the
 * small readers check type and range before they convert. A reader that meets a bad value throws,
 * and parse() adds the source and the step's index to the message. The first bad step ends the
 * parse, so a caller gets either the whole scenario or none of it. load() reads a file and passes
 * its text on.
 */
#include "app/Scenario.hpp"

#include "platform/scene/JsonFile.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace hb::app {

namespace {
using nlohmann::json;

// Thrown inside the parser only; parse() turns it into the error text.
struct StepError {
    std::string what;
};

// Compares as a double before the value is narrowed, since converting a double beyond the float
// range is undefined: 1e39 is refused, 3e38 passes.
bool isFloat(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// The JSON library stores non-negative whole numbers as unsigned, so they are compared as unsigned
// first. Read as a signed 64-bit value, 18446744073709551615 would become -1 and pass the range
// test. A number written with a point, such as 3.0, is not an int here.
bool isInt(const json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

const std::string intRange = "from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                             std::to_string(std::numeric_limits<int>::max());

// [x, y] of numbers that fit a float.
bool isPair(const json& value) {
    return value.is_array() && value.size() == 2 && isFloat(value[0]) && isFloat(value[1]);
}

// A string names an object and a pair is a position; the field name is used only to say where an
// error lies.
PointerTarget readTarget(const json& value, const char* field) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (isPair(value)) {
        return glm::vec2(value[0].get<float>(), value[1].get<float>());
    }
    throw StepError{std::string(field) + ": expected an object name or [x, y]"};
}

// Returns a reference into the object passed in, so the parsed document must outlive its use;
// parse() holds it until the last step is read.
const json& member(const json& object, const char* field) {
    auto it = object.find(field);
    if (it == object.end()) {
        throw StepError{std::string("missing \"") + field + "\""};
    }
    return *it;
}

std::string readString(const json& object, const char* field) {
    const json& value = member(object, field);
    if (!value.is_string()) {
        throw StepError{std::string(field) + ": expected a string"};
    }
    return value.get<std::string>();
}

// The whole-number test must come before the general one, because is_number() is true for integers
// too: 5 becomes an int and 5.0 a float. A whole number too big for an int is an error and does
// not fall back to float.
MessageArg readScalar(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number_integer()) {
        if (!isInt(value)) {
            throw StepError{"arg: expected a whole number " + intRange};
        }
        return value.get<int>();
    }
    if (value.is_number()) {
        if (!isFloat(value)) {
            throw StepError{"arg: the number is outside the range of a float"};
        }
        return value.get<float>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    throw StepError{"arg: expected a number, a boolean or a string"};
}

// A whole JSON number is an int, one with a point a float, a string a string.
StoreValue readStoreValue(const std::string& key, const json& value) {
    // Unlike a message argument, a stored value cannot be a boolean: true or false falls through
    // to the error at the end.
    if (value.is_number_integer()) {
        if (!isInt(value)) {
            throw StepError{"set." + key + ": expected a whole number " + intRange};
        }
        return {key, value.get<int>()};
    }
    if (value.is_number_float()) {
        if (!isFloat(value)) {
            throw StepError{"set." + key + ": the number is outside the range of a float"};
        }
        return {key, value.get<float>()};
    }
    if (value.is_string()) {
        return {key, value.get<std::string>()};
    }
    throw StepError{"set." + key + ": expected a number or a string"};
}

// The tests run in a fixed order and the first key that matches decides the action, so a step
// holding both "key" and "tap" is a key action and its "tap" is ignored. Each branch reads only
// its own fields; extra ones are not reported.
ScenarioAction readAction(const json& step) {
    if (step.contains("key")) {
        // A step without "down" is a press; a release has to say "down": false.
        bool down = true;
        if (auto it = step.find("down"); it != step.end()) {
            if (!it->is_boolean()) {
                throw StepError{"down: expected true or false"};
            }
            down = it->get<bool>();
        }
        return KeyAction{readString(step, "key"), down};
    }
    if (step.contains("tap")) {
        return TapAction{readTarget(step["tap"], "tap")};
    }
    if (step.contains("pointerDown")) {
        return PointerDownAction{readTarget(step["pointerDown"], "pointerDown")};
    }
    if (step.contains("pointerUp")) {
        return PointerUpAction{readTarget(step["pointerUp"], "pointerUp")};
    }
    if (step.contains("drag")) {
        const json& drag = step["drag"];
        if (!drag.is_object()) {
            throw StepError{"drag: expected an object"};
        }
        DragAction action{readTarget(member(drag, "from"), "drag.from")};
        const json& by = member(drag, "by");
        if (!isPair(by)) {
            throw StepError{"drag.by: expected [dx, dy]"};
        }
        action.by = {by[0].get<float>(), by[1].get<float>()};
        if (auto it = drag.find("frames"); it != drag.end()) {
            // isInt() comes first, so get<int>() only sees a number that fits. 0, -3 and 2.5 are
            // all refused; without the field, the action's own default stays.
            if (!isInt(*it) || it->get<int>() < 1) {
                throw StepError{"drag.frames: expected a whole number from 1 to " +
                                std::to_string(std::numeric_limits<int>::max())};
            }
            action.frames = it->get<int>();
        }
        return action;
    }
    if (step.contains("send")) {
        const json& send = step["send"];
        if (!send.is_object()) {
            throw StepError{"send: expected an object"};
        }
        SendAction action{readString(send, "component"), readString(send, "method"), {}};
        if (auto it = send.find("arg"); it != send.end()) {
            action.arg = readScalar(*it);
        }
        return action;
    }
    if (step.contains("set")) {
        const json& set = step["set"];
        if (!set.is_object() || set.empty()) {
            throw StepError{"set: expected an object of keys and values"};
        }
        SetAction action;
        // The JSON library keeps object members sorted by key, so the values are listed in key
        // order, not in the order the script wrote them.
        for (const auto& [key, value] : set.items()) {
            action.values.push_back(readStoreValue(key, value));
        }
        return action;
    }
    if (step.contains("screenshot")) {
        return ScreenshotAction{readString(step, "screenshot")};
    }
    // Only the key's presence counts; its value is not read.
    if (step.contains("quit")) {
        return QuitAction{};
    }
    if (step.contains("waitFor")) {
        WaitForAction action{readString(step, "waitFor")};
        if (auto it = step.find("timeout"); it != step.end()) {
            // A timeout of 0 is refused, unlike a step's "at", which may be 0.
            if (!it->is_number() || it->get<double>() <= 0.0) {
                throw StepError{"timeout: expected a time in seconds"};
            }
            action.timeout = it->get<double>();
        }
        return action;
    }
    if (step.contains("expect")) {
        const json& expect = step["expect"];
        if (!expect.is_object()) {
            throw StepError{"expect: expected an object"};
        }
        ExpectAction action{readString(expect, "object"), {}, {}};
        if (auto it = expect.find("active"); it != expect.end()) {
            if (!it->is_boolean()) {
                throw StepError{"expect.active: expected true or false"};
            }
            action.active = it->get<bool>();
        }
        if (expect.contains("text")) {
            action.text = readString(expect, "text");
        }
        // A step naming neither would have nothing to compare, so it is refused here instead of
        // passing unnoticed during the run.
        if (!action.active && !action.text) {
            throw StepError{"expect: expected \"active\" or \"text\""};
        }
        return action;
    }
    throw StepError{"unknown action"};
}
} // namespace

// Messages start with the source and the step's index counted from 0, so a third step without a
// time in a.json gives: a.json: steps[2]: missing "at".
std::optional<Scenario> Scenario::parse(const std::string& text, const std::string& source,
                                        std::string& error) {
    std::optional<json> parsed = parseJson(text, source, error);
    if (!parsed) {
        return std::nullopt;
    }
    const json& document = *parsed;
    // The order of the tests matters: on a const document, operator[] needs the key to exist, so
    // contains() has to come before it.
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = source + ": expected {\"steps\": [...]}";
        return std::nullopt;
    }
    Scenario scenario;
    const json& steps = document["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string where = source + ": steps[" + std::to_string(i) + "]: ";
        const json& step = steps[i];
        if (!step.is_object()) {
            error = where + "expected an object";
            return std::nullopt;
        }
        try {
            // The time is checked before the action, so a step wrong in both is reported for its
            // "at". Times are not compared with each other; steps keep the order of the file.
            const json& at = member(step, "at");
            if (!at.is_number() || at.get<double>() < 0.0) {
                throw StepError{"at: expected a time in seconds"};
            }
            scenario.steps.push_back({at.get<double>(), readAction(step)});
        } catch (const StepError& e) {
            error = where + e.what;
            return std::nullopt;
        }
    }
    return scenario;
}

// The path doubles as the source name, so errors in the content name the file just as a failed
// open does.
std::optional<Scenario> Scenario::load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, error);
}

} // namespace hb::app
