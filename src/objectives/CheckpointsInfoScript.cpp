/*
 * Copies the game manager's counter text to its own text component whenever the two differ,
 * painting it red and restoring the starting colour later.
 */
#include "objectives/CheckpointsInfoScript.hpp"

#include "gameflow/GameManager.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(CheckpointsInfoScript) {}

void CheckpointsInfoScript::start() {
    text_ = getComponent<ui::Text>();
    if (ui::Text* text = text_.get()) {
        initialColor_ = text->color;
    }
}

void CheckpointsInfoScript::update() {
    ui::Text* text = text_.get();
    if (text == nullptr) {
        return;
    }
    const std::string& info = GameManager::instance().checkPointInfo;
    if (text->text != info) {
        text->text = info;
        text->color = Color{1, 0, 0, 1};
        frameCounter_ = 0;
        return;
    }
    ++frameCounter_;
    // Counting restarts at each change, so the colour returns on the 30th update without one;
    // later multiples of 30 only set it again.
    if (frameCounter_ % flashFrames == 0) {
        text->color = initialColor_;
    }
}

} // namespace hb
