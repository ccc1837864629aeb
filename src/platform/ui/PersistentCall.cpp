/*
 * Runs a call described by data: it resolves the target, picks the one argument value the
 * `argument` setting names and sends the method as a message to the target object.
 */
#include "platform/ui/PersistentCall.hpp"

#include "platform/core/Log.hpp"

namespace hb::ui {

void PersistentCall::invoke(const MessageArg& dynamic) const {
    // The handle is resolved at each call, so a target that has gone is logged and skipped.
    GameObject* object = target.get();
    if (object == nullptr) {
        Log::error("UI event: the target of the call '" + method + "' is missing");
        return;
    }
    // Stays default-constructed for Argument::None.
    MessageArg arg;
    switch (argument) {
    case Argument::None:
        break;
    case Argument::Bool:
        arg = boolValue;
        break;
    case Argument::Int:
        arg = intValue;
        break;
    case Argument::Float:
        arg = floatValue;
        break;
    case Argument::String:
        arg = stringValue;
        break;
    case Argument::Dynamic:
        arg = dynamic;
        break;
    }
    object->sendMessage(method, arg, SendMessageOptions::RequireReceiver);
}

// These names are the keys of the scene data, so renaming one breaks existing records.
void PersistentCall::describe(RecordBuilder<PersistentCall>& record) {
    record.field("target", &PersistentCall::target)
        .field("method", &PersistentCall::method)
        .field("argument", &PersistentCall::argument)
        .field("boolValue", &PersistentCall::boolValue)
        .field("intValue", &PersistentCall::intValue)
        .field("floatValue", &PersistentCall::floatValue)
        .field("stringValue", &PersistentCall::stringValue);
}

} // namespace hb::ui
