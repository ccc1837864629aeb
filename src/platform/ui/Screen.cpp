/*
 * Holds one shared screen size, 1280 by 720 until setSize replaces it.
 */
#include "platform/ui/Screen.hpp"

namespace hb::ui {
namespace {
Vec2& stored() {
    static Vec2 size{1280.0f, 720.0f};
    return size;
}
} // namespace

Vec2 Screen::size() {
    return stored();
}

void Screen::setSize(Vec2 pixels) {
    stored() = glm::max(pixels, Vec2(1.0f));
}

} // namespace hb::ui
