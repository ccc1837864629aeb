// The cab view's mirror glasses against the driving HUD's buttons on screens of every shape.
#include "PlaySession.hpp"
#include "controls/UI_Item.hpp"
#include "platform/kit/RearViewMirror.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/TransformExtensions.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace hb::test {
namespace {

// Launches a real level once, switches to the cab view, then compares both mirrors with each
// collected HUD element on seven screen sizes, wide and tall. Between sizes only the layout is
// redone; the level keeps running.
TEST(CabMirrors, TheGlassesStayClearOfTheHudButtonsOnScreensOfEveryShape) {
    PlaySession session;
    ui::UiSystem uiSystem{nullptr, TestWorldRun::assets()};
    session.run.world.addSystem(uiSystem);
    ASSERT_TRUE(session.launchLevel(0));
    session.seconds(1);
    // Down and up make one press, which switches the view; the two frames let it take effect
    // before the mirrors are looked for.
    session.holdKey("C", true);
    session.holdKey("C", false);
    session.frames(2);
    const GameObject& truck = GameScript::instance()->currentVehicleController->gameObject();
    std::vector<RearViewMirror*> mirrors;
    truck.getComponentsInChildren<RearViewMirror>(mirrors);
    ASSERT_EQ(mirrors.size(), 2u) << "the cab view is on";
    // What the HUD shows at the edges: its buttons, the held controls (CAM, LIGHTS, RESET, the pedals...)
    // the boxes and the hint line along the top and the mini-map.
    GameObject& hud = *GameMenuManager::FindPanel("MainUI");
    // Kept as plain game objects, since buttons, held controls and boxes share only the rectangle
    // that is compared later.
    std::vector<const GameObject*> buttons;
    std::vector<ui::Button*> plain;
    hud.getComponentsInChildren<ui::Button>(plain);
    std::vector<UI_Item*> held;
    hud.getComponentsInChildren<UI_Item>(held);
    for (const ui::Button* button : plain) {
        buttons.push_back(&button->gameObject());
    }
    for (const UI_Item* item : held) {
        buttons.push_back(&item->gameObject());
    }
    // These are neither buttons nor held controls, so they are fetched by name and the names must
    // match the HUD's.
    for (const char* box : {"Gauges", "CheckpointPopup", "LevelHint"}) {
        buttons.push_back(&TransformExtensions::FindRecursively(hud.transform(), box)->gameObject());
    }
    // Searched for in the whole world rather than under the HUD panel, and only its window is
    // compared, not the whole object.
    GameObject* miniMap = World::current().find("MiniMap");
    ASSERT_NE(miniMap, nullptr);
    buttons.push_back(
        &TransformExtensions::FindRecursively(miniMap->transform(), "MiniMapWindow")->gameObject());
    // Guards against a check that passes because little was collected. Four entries are the boxes
    // and the map window, so at least seven must come from the two searches.
    ASSERT_GE(buttons.size(), 11u);

    for (const Vec2 screen : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(2560, 1080),
                              Vec2(768, 1024), Vec2(720, 1280), Vec2(1080, 2400)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        // The order matters: the size first, then the layout that places the HUD for it, then a
        // frame for the mirrors. Measuring earlier would compare rectangles belonging to the
        // previous screen.
        uiSystem.setScreenSize(screen);
        uiSystem.layout();
        session.frames(1); // the glasses find their places on this screen
        for (const RearViewMirror* mirror : mirrors) {
            const std::optional<Vec4> fraction =
                RearViewMirror::screenRect(Camera::main()->view(), screen.x / screen.y,
                                           mirror->transform().renderMatrix(), mirror->glassSize);
            // Without a value the glass is not in view, and the lines below could not read its
            // rectangle.
            ASSERT_TRUE(fraction.has_value()) << mirror->gameObject().name() << " is in view";
            // Scales shares of the screen to the pixels the HUD rectangles use, x and z by the
            // width, y and w by the height. On 1280x720 an x of 0.75 becomes 960 and a y of 0.5
            // becomes 360.
            const ui::Rect glass{fraction->x * screen.x, fraction->y * screen.y, fraction->z * screen.x,
                                 fraction->w * screen.y};
            for (const GameObject* button : buttons) {
                // EXPECT lets the loops go on, so one run names each mirror and button that
                // overlap on each screen.
                EXPECT_TRUE(
                    glass.intersection(button->getComponent<ui::RectTransform>()->worldBounds()).empty())
                    << mirror->gameObject().name() << " under " << button->name();
            }
        }
    }
}

} // namespace
} // namespace hb::test
