#pragma once

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Pointer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::ui::test {

// A world with a UI system and no window, a screen of 1280 x 720 pixels and one canvas; pointers are
// injected frame by frame. Errors logged during a test fail it.
class UiFixture : public testing::Test {
protected:
    void SetUp() override {
        Log::clearHistory();
        ui.setScreenSize({1280, 720});
        world.addSystem(ui);
        canvas = &GameObject::create("Canvas").addComponent<Canvas>();
    }

    void TearDown() override {
        for (const LogEntry& entry : Log::history()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }

    // A child rectangle with the given anchors, anchored position and size delta.
    RectTransform& rect(const std::string& name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                        Vec2 position, Vec2 size, Vec2 pivot = Vec2(0.5f)) {
        GameObject& object = GameObject::create(name);
        object.transform().setParent(&parent.transform(), false);
        auto& r = object.addComponent<RectTransform>();
        r.setAnchors(anchorMin, anchorMax);
        r.setPivot(pivot);
        r.setAnchoredPosition(position);
        r.setSizeDelta(size);
        return r;
    }

    // A raycast-target picture of that size, centred at a canvas position from the bottom left.
    Image& picture(const std::string& name, GameObject& parent, Vec2 centre, Vec2 size) {
        RectTransform& r = rect(name, parent, Vec2(0.0f), Vec2(0.0f), centre, size);
        return r.gameObject().addComponent<Image>();
    }

    static Pointer finger(int id, Vec2 position, bool down, bool held, bool up, Vec2 delta = Vec2(0.0f)) {
        Pointer p;
        p.id = id;
        p.position = position;
        p.delta = delta;
        p.down = down;
        p.held = held;
        p.up = up;
        return p;
    }

    void frame(std::vector<Pointer> pointers = {}) {
        ui.injectPointers(std::move(pointers));
        world.frame(0.025f);
    }
    void tap(Vec2 at) {
        frame({finger(0, at, true, true, false)});
        frame({finger(0, at, false, false, true)});
    }

    World world;
    UiSystem ui{nullptr};
    Canvas* canvas = nullptr;
};

} // namespace hb::ui::test
