#include "ui/UITextColorChangeScript.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(UITextColorChangeScript) {}

void UITextColorChangeScript::setHint(const std::string& message) {
    textColor.a = 1;
    hintText = message;
    gameObject().setActive(true);
}

void UITextColorChangeScript::setHint(const std::string& message, Color colour) {
    textColor = colour;
    setHint(message);
}

} // namespace hb
