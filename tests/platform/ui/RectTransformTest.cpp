/*
 * Places rectangles under the fixture's canvas and compares their world corners, offsets and sizes
 * with values worked out by hand. A rectangle's place comes from its parent's size, its anchors,
 * pivot, position and size delta, and the tests change one of these or the transform and check
 * that the rest follows. At 1280 x 720 a canvas unit is one pixel, so world corners can be read as
 * screen positions. Tests that change the screen size must run a frame before the canvas shows it.
 */
#include "UiFixture.hpp"

namespace hb::ui::test {
namespace {

using RectGeometry = UiFixture;

// Ignores depth, and allows for rounding through the transforms. Offsets and sizes are compared
// exactly elsewhere.
void expectNear(Vec3 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectGeometry, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 bottomLeft, topRight; // expected world corners on the 1280 x 720 canvas
        Vec2 offsetMin, offsetMax;
    };
    // The size is the anchors' span plus the size delta, and the offsets are position - size delta
    // * pivot and position + size delta * (1 - pivot). For the right strip the span is 0 x 720, so
    // the size is 300 x 710; the pivot sits at 1280 - 10, 0 + 5, giving corners 970, 5 and 1270,
    // 715, and the offsets are -10 - 300 = -310, 5 and -10, 5 - 10 = -5.
    const std::vector<Case> cases = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {540, 310},
         {740, 410},
         {-100, -50},
         {100, 50}},
        {"top-left pinned",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         {20, 640},
         {120, 690},
         {20, -80},
         {120, -30}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20, 10},
         {1260, 710},
         {20, 10},
         {-20, -10}},
        {"right strip, pivot off centre",
         {1, 0},
         {1, 1},
         {1, 0},
         {-10, 5},
         {300, -10},
         {970, 5},
         {1270, 715},
         {-310, 5},
         {-10, -5}},
    };
    for (const Case& c : cases) {
        RectTransform& r =
            rect(c.what, canvas->gameObject(), c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        // The corners run clockwise from the bottom left: bottom-left, top-left, top-right,
        // bottom-right.
        const auto corners = r.worldCorners();
        expectNear(corners[0], c.bottomLeft, std::string(c.what) + " bottom-left");
        expectNear(corners[1], {c.bottomLeft.x, c.topRight.y}, std::string(c.what) + " top-left");
        expectNear(corners[2], c.topRight, std::string(c.what) + " top-right");
        expectNear(corners[3], {c.topRight.x, c.bottomLeft.y}, std::string(c.what) + " bottom-right");
        EXPECT_EQ(r.offsetMin(), c.offsetMin) << c.what;
        EXPECT_EQ(r.offsetMax(), c.offsetMax) << c.what;
        EXPECT_EQ(r.rect().size(), c.topRight - c.bottomLeft) << c.what;
    }
}

TEST_F(RectGeometry, SettingOffsetsResizesAndKeepsTheOtherEdge) {
    // The uneven pivot matters: moving one edge changes the size, so the position must shift by
    // the pivot's share to hold the opposite edge still.
    RectTransform& r = rect("panel", canvas->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.25f, 0.75f});
    r.setOffsetMin({10, 20});
    EXPECT_EQ(r.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), Vec2(0, 0));
    r.setOffsetMax({-30, -40});
    EXPECT_EQ(r.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(r.offsetMax(), Vec2(-30, -40));
    const auto corners = r.worldCorners();
    expectNear(corners[0], {10, 20}, "bottom-left");
    expectNear(corners[2], {1250, 680}, "top-right");
    // The difference of the offsets: -30 - 10 and -40 - 20.
    EXPECT_EQ(r.sizeDelta(), Vec2(-40, -60));
}

TEST_F(RectGeometry, NestedScaledAndRotatedRectanglesCarryTheirParentsSpace) {
    // A 400 x 200 panel at the canvas centre, scaled 2 x 0.5; inside, a child filling its right half.
    RectTransform& panel =
        rect("panel", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    panel.transform().setLocalScale({2, 0.5f, 1});
    RectTransform& half = rect("half", panel.gameObject(), {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    // The size is in the panel's own units, so the scale does not show here, only in the world
    // corners: 200 x 200 becomes 400 x 100.
    EXPECT_EQ(half.rect().size(), Vec2(200, 200));
    auto corners = half.worldCorners();
    expectNear(corners[0], {640, 310}, "bottom-left of the right half");
    expectNear(corners[2], {1040, 410}, "top-right of the right half");

    // The parent's rectangle changes: the child follows at once.
    panel.setSizeDelta({200, 200});
    corners = half.worldCorners();
    expectNear(corners[0], {640, 310}, "bottom-left after the parent shrank");
    expectNear(corners[2], {840, 410}, "top-right after the parent shrank");

    // Turned a quarter anticlockwise about the screen's viewing axis.
    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalEulerAngles({0, 0, 90});
    corners = half.worldCorners();
    // Around the panel's centre a point x, y turns to -y, x. The half's bottom-left corner 0, -100
    // goes to 100, 0, which is 740, 360 in the world.
    expectNear(corners[0], {740, 360}, "bottom-left corner turned");
    expectNear(corners[2], {540, 460}, "top-right corner turned");
    EXPECT_TRUE(half.containsWorldPoint({690, 420}));
    // This point was inside before the turn, when the half covered 640..740 by 260..460, so the
    // test fails if rotation is ignored.
    EXPECT_FALSE(half.containsWorldPoint({690, 300}));
}

TEST_F(RectGeometry, CanvasScaleReachesChildrenThroughTheirTransform) {
    ui.setScreenSize({1920, 1080});
    // The canvas takes up the new screen size during a frame. The scale is then 1.5, so the box's
    // 50..150 units become 75..225 pixels.
    frame();
    RectTransform& box = rect("box", canvas->gameObject(), {0, 0}, {0, 0}, {100, 100}, {100, 100});
    const auto corners = box.worldCorners();
    expectNear(corners[0], {75, 75}, "bottom-left in pixels");
    expectNear(corners[2], {225, 225}, "top-right in pixels");
    EXPECT_EQ(box.anchoredPosition(), Vec2(100, 100)) << "canvas units do not change";
}

TEST_F(RectGeometry, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& r = rect("button", canvas->gameObject(), {1, 1}, {1, 1}, {-50, -50}, {80, 80});
    // The anchor corner lies at 640, 360 from the canvas centre, and 50 less each way gives 590,
    // 310.
    EXPECT_EQ(Vec2(r.transform().localPosition()), Vec2(590, 310)) << "pivot relative to the canvas centre";
    r.transform().setLocalPosition({600, 300, 5});
    // Worked back from the local position: 600 - 640 and 300 - 360.
    EXPECT_EQ(r.anchoredPosition(), Vec2(-40, -60));
    EXPECT_EQ(r.transform().localPosition().z, 5) << "depth stays";

    // The canvas grows: the anchored position stays and the pivot follows the corner.
    ui.setScreenSize({1600, 720});
    // Set before the frame, so that one unit stays one pixel and the canvas becomes 1600 wide. The
    // pivot then lies at 1600 - 40, 720 - 60.
    canvas->scaleWithScreenSize = false;
    frame();
    EXPECT_EQ(r.anchoredPosition(), Vec2(-40, -60));
    expectNear(r.transform().position(), {1560, 660}, "world pivot");
}

TEST_F(RectGeometry, ReparentingKeepsTheWorldPlace) {
    RectTransform& a = rect("a", canvas->gameObject(), {0, 0}, {0, 0}, {300, 300}, {200, 200});
    RectTransform& b = rect("b", canvas->gameObject(), {0, 0}, {0, 0}, {700, 300}, {50, 50});
    const Vec3 before = b.worldCorners()[0];
    // True asks for the world place to be kept, so the anchored position must be rewritten for the
    // new parent. The anchors have no span, so b's size does not depend on either parent.
    b.transform().setParent(&a.transform(), true);
    expectNear(b.worldCorners()[0], Vec2(before), "same place on screen");
    EXPECT_EQ(b.anchoredPosition(), Vec2(700 - 200, 300 - 200)) << "now relative to a's bottom-left";
}

TEST_F(RectGeometry, SizeWithCurrentAnchorsAndStretch) {
    RectTransform& r = rect("bar", canvas->gameObject(), {0.25f, 0}, {0.75f, 0}, {0, 0}, {0, 30});
    EXPECT_EQ(r.rect().width, 640);
    // Sets the final width, not the size delta: the anchors span 640, so the delta becomes 100 -
    // 640 = -540. The anchors stay.
    r.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(r.rect().width, 100);
    EXPECT_EQ(r.sizeDelta().x, -540);
    r.stretchToParent();
    // The rectangle is given relative to its pivot, still in the middle, so it starts at minus
    // half the canvas size.
    EXPECT_EQ(r.rect(), (Rect{-640, -360, 1280, 720}));
}

} // namespace
} // namespace hb::ui::test
