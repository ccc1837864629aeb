/*
 * Checks how canvas units become screen pixels, and the reverse for the HUD camera. The canvas
 * tests set a screen size and a matching rule, run a frame so that the layout is worked out, then
 * compare the scale factor and the rectangles with values worked out by hand from a 1280 x 720
 * reference. Another test asks the pointer raycast which picture is on top, which shows the order
 * of the canvases. The camera test needs no canvas: it converts points both ways and compares them
 * with the render camera's projection.
 */
#include "platform/ui/CanvasScaling.hpp"

#include "UiFixture.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/HudCamera.hpp"
#include "platform/ui/Screen.hpp"

#include <cmath>

namespace hb::ui::test {
namespace {

using CanvasScreen = UiFixture;

TEST_F(CanvasScreen, ScalesTheReferenceLayoutToEveryScreen) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and match 1 the height ratio: at 2400 x 1080 these are 2400 /
    // 1280 = 1.875 and 1080 / 720 = 1.5. Halfway gives about 1.677, not the plain average 1.6875,
    // and the tolerance of 0.0001 tells the two apart.
    const std::vector<Case> cases = {
        {{1280, 720}, 0.5f, 1.0f},
        {{1920, 1080}, 0.0f, 1.5f},
        {{1920, 1080}, 0.5f, 1.5f},
        {{1920, 1080}, 1.0f, 1.5f},
        {{2400, 1080}, 0.0f, 1.875f},
        {{2400, 1080}, 1.0f, 1.5f},
        {{2400, 1080}, 0.5f, std::sqrt(1.875f * 1.5f)}, // the geometric mean of the two
        {{640, 1440}, 0.5f, 1.0f},                      // half as wide, twice as high: they cancel
    };
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        // The scale and the corners are read after this frame, which applies the new size and
        // match value.
        frame();
        const std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                                 " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        // Corner 0 is the bottom left and corner 2 the top right. Whatever the scale, the canvas
        // has to cover the screen exactly.
        const auto corners = canvas->rectTransform().worldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f) << what;
        EXPECT_NEAR(corners[0].y, 0, 1e-2f) << what;
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f) << what;
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f) << what;
        // In its own units the canvas is the screen divided by the scale: 2400 pixels at 1.875 are
        // 1280 units, at 1.5 they are 1600.
        EXPECT_NEAR(canvas->rectTransform().rect().width, c.screen.x / c.scale, 1e-2f) << what;
    }
}

// Expand: the whole reference layout fits, the canvas growing past it on the screen's longer side.
TEST_F(CanvasScreen, ExpandFitsTheWholeReferenceLayoutOnEveryShape) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    // The scale is the smaller of the two ratios. For 1024 x 768 they are 0.8 and about 1.067, so
    // 0.8 is used and the height becomes 768 / 0.8 = 960 units.
    const std::vector<Case> cases = {
        {{1280, 720}, 1.0f, {1280, 720}},
        {{2400, 1080}, 1.5f, {1600, 720}},          // a phone held sideways: wider
        {{1024, 768}, 0.8f, {1280, 960}},           // 4:3: taller
        {{1080, 2400}, 0.84375f, {1280, 2844.44f}}, // upright: much taller, the reference width
    };
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    for (const Case& c : cases) {
        ui.setScreenSize(c.screen);
        frame();
        const std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        EXPECT_NEAR(canvas->rectTransform().rect().width, c.canvasSize.x, 1e-1f) << what;
        EXPECT_NEAR(canvas->rectTransform().rect().height, c.canvasSize.y, 1e-1f) << what;
    }
}

TEST_F(CanvasScreen, AnchoredWidgetsKeepToTheirCornersOnAWideScreen) {
    // Only the height counts here, so the scale is 1080 / 720 = 1.5 although the screen is wider
    // than the reference.
    canvas->matchWidthOrHeight = 1.0f;
    RectTransform& pause = rect("Pause", canvas->gameObject(), {1, 1}, {1, 1}, {-60, -60}, {80, 80});
    RectTransform& gas = rect("Gas", canvas->gameObject(), {1, 0}, {1, 0}, {-100, 100}, {120, 160});
    ui.setScreenSize({2400, 1080});
    frame();
    // 1.5 pixels per unit: the pause button's centre is 90 pixels in from the top-right corner.
    EXPECT_NEAR(pause.transform().position().x, 2400 - 90, 1e-2f);
    EXPECT_NEAR(pause.transform().position().y, 1080 - 90, 1e-2f);
    // Corner 3 is the bottom right. The pedal's centre is 100 units, or 150 pixels, from both
    // edges; half its width is 90 pixels and half its height 120, which puts the corner at (2340,
    // 30).
    EXPECT_NEAR(gas.worldCorners()[3].x, 2400 - 150 + 90, 1e-2f);
    EXPECT_NEAR(gas.worldCorners()[3].y, 150 - 120, 1e-2f);
}

TEST_F(CanvasScreen, CanvasesOfOneScreenDrawInSortingOrder) {
    Canvas& hud = *canvas;
    Canvas& menu = GameObject::create("Menu").addComponent<Canvas>();
    Canvas& popup = GameObject::create("Popup").addComponent<Canvas>();
    // The menu is created before the popup, so only this order can lift it above the popup.
    menu.sortingOrder = 2;
    Image& low = picture("low", hud.gameObject(), {640, 360}, {100, 100});
    Image& high = picture("high", menu.gameObject(), {640, 360}, {100, 100});
    Image& last = picture("last", popup.gameObject(), {640, 360}, {100, 100});
    EXPECT_EQ(PointerDispatcher::raycast({640, 360}), &high);
    menu.sortingOrder = 0;
    EXPECT_EQ(PointerDispatcher::raycast({640, 360}), &last) << "equal orders: the later canvas is on top";
    // Pictures that are no raycast targets let the ray through, down to the lowest canvas.
    last.raycastTarget = false;
    high.raycastTarget = false;
    EXPECT_EQ(PointerDispatcher::raycast({640, 360}), &low);
}

TEST(HudCamera, ShowsOneUnitOfHeightCentredOnTheCamera) {
    World world;
    Screen::setSize({1920, 1080});
    GameObject& object = GameObject::create("HUD Camera");
    object.transform().setPosition({0, 0, -10});
    HudCamera& hud = object.addComponent<HudCamera>();
    const Camera* camera = object.getComponent<Camera>();
    ASSERT_NE(camera, nullptr) << "the camera it drives";
    EXPECT_EQ(camera->clearFlags, Camera::ClearFlags::Depth) << "draws over the main picture";

    const Vec3 rightEdge = hud.screenToWorld({1920, 540});
    // One unit of height spans the 1080 pixels, so the width is 1920 / 1080 units and the right
    // edge lies half of that, 8/9, from the centre.
    EXPECT_NEAR(rightEdge.x, 8.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(rightEdge.y, 0.0f, 1e-5f);
    EXPECT_NEAR(rightEdge.z, 0.0f, 1e-5f) << "on the HUD plane";
    EXPECT_NEAR(hud.screenToWorld({0, 1080}).x, -8.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(hud.screenToWorld({0, 1080}).y, 0.5f, 1e-5f);
    const Vec2 back = hud.worldToScreen({0.25f, -0.25f, 0.0f});
    // A quarter unit is 270 pixels: right of the middle at 960 + 270 = 1230, and below it at 540 -
    // 270 = 270.
    EXPECT_NEAR(back.x, 960 + 0.25f * 1080, 1e-2f);
    EXPECT_NEAR(back.y, 270, 1e-2f);

    // The render camera's own projection agrees: the plane's corner is the screen's corner.
    const CameraView view = camera->view();
    const Vec4 clip = view.projection(16.0f / 9.0f) * view.view() * Vec4(8.0f / 9.0f, 0.5f, 0.0f, 1.0f);
    // After the division by w the visible range runs from -1 to 1, so 1 on both axes is the top
    // right corner.
    EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
    // The size is set through a static call, not on this test's world, so it is put back to the
    // reference size.
    Screen::setSize({1280, 720});
}

} // namespace
} // namespace hb::ui::test
