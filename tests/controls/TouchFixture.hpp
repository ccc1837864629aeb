#pragma once

#include "ControlsFixture.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace hb::test {

// The controls fixture with the UI system on a 1280 x 720 screen and one canvas, so that pointers
// given for a frame reach the touch controls as pointer events.
class TouchTest : public ControlsTest {
protected:
    TouchTest() {
        uiSystem.setScreenSize({1280, 720});
        run.world.addSystem(uiSystem);
        canvas = &GameObject::create("Canvas");
        canvas->addComponent<ui::Canvas>();
    }

    // A picture on the canvas, size x size, centred at the screen point.
    GameObject& picture(const std::string& name, Vec2 centre, float size) {
        GameObject& object = GameObject::create(name);
        object.transform().setParent(&canvas->transform(), false);
        auto& rect = object.addComponent<ui::RectTransform>();
        rect.setAnchors({0, 0}, {0, 0});
        rect.setAnchoredPosition(centre);
        rect.setSizeDelta({size, size});
        object.addComponent<ui::Image>();
        return object;
    }

    // One frame with the finger 0 at the point: pressing, held or lifting.
    void pointerFrame(Vec2 at, bool down, bool held, bool up) {
        const Vec2 delta = down ? Vec2(0.0f) : at - lastPointer;
        uiSystem.injectPointers(
            {Pointer{.id = 0, .position = at, .delta = delta, .held = held, .down = down, .up = up}});
        lastPointer = at;
        frames(1);
    }
    void press(Vec2 at) { pointerFrame(at, true, true, false); }
    void hold(Vec2 at) { pointerFrame(at, false, true, false); }
    void lift(Vec2 at) { pointerFrame(at, false, false, true); }

    ui::UiSystem uiSystem{nullptr};
    GameObject* canvas = nullptr;
    Vec2 lastPointer{0.0f};
};

} // namespace hb::test
