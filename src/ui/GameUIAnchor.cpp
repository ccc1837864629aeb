/*
 * Sets the object's x to plus or minus half the screen's aspect ratio, at start and then, if
 * asked, every second: on a 2:1 screen the edges lie at 1 and -1.
 */
#include "ui/GameUIAnchor.hpp"

#include "platform/core/Transform.hpp"
#include "platform/ui/Screen.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(GameUIAnchor) {
    type.method("doRefresh", &GameUIAnchor::doRefresh);
}

void GameUIAnchor::start() {
    doRefresh();
    if (refresh) {
        invokeRepeating("doRefresh", 1.0f, 1.0f);
    }
}

void GameUIAnchor::doRefresh() {
    ratio = ui::Screen::width() / ui::Screen::height();
    Vec3 position = transform().position();
    if (right) {
        position.x = ratio * 0.5f;
    }
    if (left) {
        position.x = ratio * -0.5f;
    }
    transform().setPosition(position);
}

} // namespace hb
