#include "ui/KeyBindingButton.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputSystem.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(KeyBindingButton) {
    type.method("capture", &KeyBindingButton::capture);
    type.method("resetAll", &KeyBindingButton::resetAll);
}

void KeyBindingButton::onEnable() {
    refresh();
}

void KeyBindingButton::onDisable() {
    if (waiting_ && InputSystem::current() != nullptr) {
        InputSystem::current()->cancelCapture();
    }
}

void KeyBindingButton::refresh() {
    InputSystem* input = InputSystem::current();
    const std::optional<InputAction> bound = inputActionFromName(action);
    if (!keyLabel || input == nullptr || !bound) {
        return;
    }
    const std::optional<Key> key = input->bindings().key(*bound);
    keyLabel->text = key ? keyName(*key) : "-";
}

void KeyBindingButton::refreshEveryRow() {
    for (KeyBindingButton* row : World::current().findObjectsOfType<KeyBindingButton>()) {
        row->refresh();
    }
}

void KeyBindingButton::capture() {
    InputSystem* input = InputSystem::current();
    const std::optional<InputAction> bound = inputActionFromName(action);
    if (input == nullptr || !bound) {
        Log::error("KeyBindingButton: no action named \"" + action + "\" to bind");
        return;
    }
    if (keyLabel) {
        keyLabel->text = "PRESS A KEY";
    }
    waiting_ = true;
    Handle<KeyBindingButton> self(this);
    input->captureKey([self, bound](std::optional<Key> key) {
        if (!self) {
            return;
        }
        self->waiting_ = false;
        if (key && InputSystem::current() != nullptr) {
            InputSystem::current()->rebind(*bound, *key);
        }
        refreshEveryRow();
    });
}

void KeyBindingButton::resetAll() {
    if (InputSystem* input = InputSystem::current()) {
        input->resetBindings();
    }
    refreshEveryRow();
}

} // namespace hb
