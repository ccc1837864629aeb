/*
 * Takes one row of the controls list through a rebinding: capture asks the input system for the
 * next press, and bind receives the answer later, changes the binding and redraws. In between,
 * waiting_ marks the row, so that hiding it can call the capture off. A change redraws all rows
 * found, since it can alter a second action as well.
 */
#include "ui/KeyBindingButton.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/GamepadControl.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/InputSystem.hpp"

#include <cctype>

namespace hb {

HB_DEFINE_BEHAVIOUR(KeyBindingButton) {
    type.method("capture", &KeyBindingButton::capture);
    type.method("resetAll", &KeyBindingButton::resetAll);
}

namespace {

std::string nameOf(std::optional<Key> key) {
    return key ? keyName(*key) : "-";
}

std::string nameOf(std::optional<GamepadButton> button) {
    return button ? std::string(gamepadButtonName(*button)) : "-";
}

std::string shouted(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // toupper accepts only values that fit an unsigned char (or EOF), so a negative char has
        // to be converted first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

void KeyBindingButton::onEnable() {
    refresh();
}

void KeyBindingButton::onDisable() {
    // Only the waiting row cancels; hiding an idle one leaves another row's capture alone.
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
    keyLabel->text = control == Control::Key ? nameOf(input->bindings().key(*bound))
                                             : nameOf(input->bindings().button(*bound));
}

void KeyBindingButton::refreshEveryRow() {
    for (KeyBindingButton* row : World::current().findObjectsOfType<KeyBindingButton>()) {
        row->refresh();
    }
}

void KeyBindingButton::tell(const std::string& text) {
    if (notice) {
        notice->text = text;
    }
}

// Serves keys and gamepad buttons alike: the optional's value type picks which control of the
// action is read. An empty capture changes no binding, but the redraw still replaces the "PRESS"
// prompt.
template <class Captured>
void KeyBindingButton::bind(Captured captured) {
    waiting_ = false;
    InputSystem* input = InputSystem::current();
    const std::optional<InputAction> bound = inputActionFromName(action);
    if (captured && input != nullptr && bound) {
        // Read before rebind overwrites it. With gas on W and horn on H, pressing H for gas tells
        // "H was on HORN: HORN now has W".
        const auto old = input->bindings().template control<typename Captured::value_type>(*bound);
        if (const std::optional<InputAction> other = input->rebind(*bound, *captured)) {
            tell(nameOf(captured) + " was on " + shouted(inputActionName(*other)) + ": " +
                 shouted(inputActionName(*other)) + " now has " + nameOf(old));
        } else {
            tell("");
        }
    }
    refreshEveryRow();
}

void KeyBindingButton::capture() {
    InputSystem* input = InputSystem::current();
    if (input == nullptr || !inputActionFromName(action)) {
        Log::error("KeyBindingButton: no action named \"" + action + "\" to bind");
        return;
    }
    if (keyLabel) {
        keyLabel->text = control == Control::Key ? "PRESS KEY" : "PRESS PAD";
    }
    waiting_ = true;
    // The answer comes later, when this row may be gone, so the callback checks a handle instead
    // of holding a plain pointer.
    Handle<KeyBindingButton> self(this);
    if (control == Control::Key) {
        input->captureKey([self](std::optional<Key> key) {
            if (self) {
                self->bind(key);
            }
        });
    } else {
        input->captureGamepadButton([self](std::optional<GamepadButton> button) {
            if (self) {
                self->bind(button);
            }
        });
    }
}

void KeyBindingButton::resetAll() {
    if (InputSystem* input = InputSystem::current()) {
        input->resetBindings();
    }
    tell("");
    refreshEveryRow();
}

} // namespace hb
