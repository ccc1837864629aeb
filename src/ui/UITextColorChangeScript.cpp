/*
 * setHint stores colour and words, enabling the object shows them, and update fades them until the
 * object switches itself off.
 */
#include "ui/UITextColorChangeScript.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(UITextColorChangeScript) {
    type.method("setHint", static_cast<void (UITextColorChangeScript::*)(const std::string&)>(
                               &UITextColorChangeScript::setHint));
}

void UITextColorChangeScript::setHint(const std::string& message) {
    textColor.a = 1;
    hintText = message;
    // Comes last because enabling runs onEnable, which reads the words and colour set above.
    gameObject().setActive(true);
}

void UITextColorChangeScript::setHint(const std::string& message, Color colour) {
    textColor = colour;
    setHint(message);
}

void UITextColorChangeScript::onEnable() {
    if (!text) {
        text = getComponent<ui::Text>();
    }
    if (text) {
        text->text = hintText;
    }
    showColour();
}

void UITextColorChangeScript::update() {
    // At a speed of 1 the fade from 1 to 0.2 takes 0.8 s.
    textColor.a -= changeSpeed * Time::deltaTime();
    showColour();
    if (textColor.a <= hiddenOpacity) {
        gameObject().setActive(false);
    }
}

void UITextColorChangeScript::showColour() {
    if (text) {
        text->color = textColor;
    }
}

} // namespace hb
