#pragma once

#include "platform/core/FieldInfo.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/MessageArg.hpp"

#include <string>

namespace hb::ui {

// A listener written in scene data: a method called by name on every behaviour of the target object
// that registered it (a missing method is logged as an error naming the object and the method).
//   {"target": {"ref": "UI/PausePage"}, "method": "pause", "argument": "Bool", "boolValue": true}
// argument None passes nothing, Dynamic the event's own value (a toggle's bool, a slider's float).
struct PersistentCall {
    enum class Argument { None, Bool, Int, Float, String, Dynamic };
    HB_MEMBER_ENUM_NAMES(Argument, None, Bool, Int, Float, String, Dynamic)

    Handle<GameObject> target;
    std::string method;
    Argument argument = Argument::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    // Calls it; dynamic is the event's value as a call argument.
    void invoke(const MessageArg& dynamic) const;

    static void describe(RecordBuilder<PersistentCall>& record);
};

} // namespace hb::ui
