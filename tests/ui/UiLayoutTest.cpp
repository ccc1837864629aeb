/*
 * Checks the layout helpers: scales, sizes and corners of nested rectangles, fitting a panel to
 * its parent's height, the search for a child by name, and anchors that pin an object to a screen
 * edge. The rectangle tests share one chain of four nested objects whose unequal scales make a
 * forgotten or doubled factor visible in the numbers. The pinning tests change the global screen
 * size, so their fixture puts it back afterwards.
 */
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Screen.hpp"
#include "player/FreshRun.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/GameUIAnchor.hpp"
#include "ui/TransformExtensions.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A screen-sized root, a panel scaled (0.5, 1, 1), a row in it scaled (2, 2, 1) and an item in the
// row scaled (1.5, 1, 1), each centred in its parent; the item sits 10 right and 5 up of the row's
// centre.
class NestedRectangles : public testing::Test {
protected:
    NestedRectangles() {
        root = &make("Screen", nullptr, {1280, 720}, {1, 1, 1});
        // With its lower left corner at the origin, the root has its centre at (640, 360), where
        // the corner test starts from.
        root->setPivot({0, 0});
        root->setAnchoredPosition({0, 0});
        panel = &make("Panel", root, {400, 200}, {0.5f, 1, 1});
        row = &make("Row", panel, {100, 50}, {2, 2, 1});
        item = &make("Item", row, {40, 20}, {1.5f, 1, 1});
        item->setAnchoredPosition({10, 5});
    }

    ui::RectTransform& make(const char* name, ui::RectTransform* parent, Vec2 size, Vec3 scale) {
        GameObject& object = GameObject::create(name);
        if (parent != nullptr) {
            object.transform().setParent(&parent->transform(), false);
        }
        object.transform().setLocalScale(scale);
        auto& rect = object.addComponent<ui::RectTransform>();
        rect.setSizeDelta(size);
        return rect;
    }

    FreshRun run;
    ui::RectTransform* root = nullptr;
    ui::RectTransform* panel = nullptr;
    ui::RectTransform* row = nullptr;
    ui::RectTransform* item = nullptr;
};

TEST_F(NestedRectangles, ScaleMultipliesUpToTheGivenAncestor) {
    const Transform& it = item->transform();
    // The given ancestor's own scale is left out: 1.5 * 2 = 3 across and 1 * 2 = 2 up, without the
    // panel's 0.5.
    expectNear(TransformExtensions::GetScale(it, &panel->transform()), {3, 2, 1});
    expectNear(TransformExtensions::GetScale(it, &row->transform()), {1.5f, 1, 1});
    expectNear(TransformExtensions::GetScale(it, &it), {1, 1, 1});
    // Without an ancestor the panel's 0.5 counts too: 1.5 * 2 * 0.5 = 1.5.
    expectNear(TransformExtensions::GetScale(it, nullptr), {1.5f, 2, 1});
    // An object that is no ancestor: up to the root.
    GameObject& stranger = GameObject::create("Stranger");
    expectNear(TransformExtensions::GetScale(it, &stranger.transform()), {1.5f, 2, 1});
}

TEST_F(NestedRectangles, WorldCornersGiveSizeMinAndMax) {
    // The row is centred on the screen with world scale (1, 2); the item's own scale (1.5, 1) sizes
    // it but does not move it.
    const Vec2 centre{640 + 10 * 1, 360 + 5 * 2};
    // Half of 40 by 20, times the world scale (1.5, 2), gives (30, 20). Around the centre (650,
    // 370) the corners are therefore (620, 350) and (680, 390).
    const Vec2 half{20 * 1.5f, 10 * 2};
    expectNear(TransformExtensions::GetSizeDelta(*item), half * 2.0f);
    expectNear(TransformExtensions::GetMin(*item), centre - half);
    expectNear(TransformExtensions::GetMax(*item), centre + half);
    expectNear(TransformExtensions::GetSizeDelta(*root), {1280, 720});
}

TEST_F(NestedRectangles, ScaledSizeAndRectRelativeToAnAncestor) {
    // The item's 40 by 20 times the scale (3, 2) up to the panel; relative to itself the scale is
    // 1 and the size stays.
    expectNear(TransformExtensions::GetScaledSize(*item, &panel->transform()), {120, 40});
    expectNear(TransformExtensions::GetScaledSize(*item, &item->transform()), {40, 20});

    // Offsets (-10, -5) .. (30, 15) about their centre (10, 5), scaled (3, 2).
    const ui::Rect scaled = TransformExtensions::GetScaledRect(*item, &panel->transform());
    // The centre stays at (10, 5) while the half size grows from (20, 10) to (60, 20), so the
    // corner is at 10 - 60 = -50 and 5 - 20 = -15.
    expectNear(scaled.position(), {-50, -15});
    expectNear(scaled.size(), {120, 40});
}

TEST_F(NestedRectangles, PanelFittingScalesToTheParentsHeight) {
    GameMenuManager& menu = GameObject::create("UI").addComponent<GameMenuManager>();
    // The row is 50 x 2 = 100 high in the world, the panel above it 200.
    menu.fitPanelToParentSize(*row);
    // The factor 200 / 100 = 2 goes to all three axes, so z doubles as well.
    expectNear(row->transform().localScale(), {4, 4, 2});
    EXPECT_NEAR(TransformExtensions::GetSizeDelta(*row).y, TransformExtensions::GetSizeDelta(*panel).y,
                1e-3f);
}

class FindRecursivelyTest : public testing::Test {
protected:
    // Children are created in the order they should be searched, as that order decides which of
    // two equal names is found.
    Transform& make(const char* name, Transform* parent) {
        GameObject& object = GameObject::create(name);
        if (parent != nullptr) {
            object.transform().setParent(parent, false);
        }
        return object.transform();
    }

    FreshRun run;
};

TEST_F(FindRecursivelyTest, ChildrenFirstThenEachSubtreeInOrder) {
    Transform& root = make("Root", nullptr);
    Transform& a = make("A", &root);
    Transform& a1 = make("A1", &a);
    Transform& deepUnderA = make("Target", &a1);
    Transform& b = make("B", &root);
    make("Target", &b); // shallower, but in a later subtree
    make("Leaf", &root);

    // A's whole subtree is searched before B's, so the deeper match under A1 comes first.
    EXPECT_EQ(TransformExtensions::FindRecursively(root, "Target"), &deepUnderA);
    EXPECT_EQ(TransformExtensions::FindRecursively(root, "A1"), &a1);
    EXPECT_EQ(TransformExtensions::FindRecursively(root, "Root"), nullptr) << "only below the transform";
    EXPECT_EQ(TransformExtensions::FindRecursively(root, "Missing"), nullptr);

    // A direct child wins over a grandchild of the same name found earlier in the tree.
    Transform& directTarget = make("Target", &root);
    // The new child is the last one under the root and still wins, so the direct children are
    // compared before the search goes down into A.
    EXPECT_EQ(TransformExtensions::FindRecursively(root, "Target"), &directTarget);
}

class PinningTest : public testing::Test {
protected:
    // The screen size is global and outlives the test, so the destructor restores 1280 by 720 for
    // the tests that follow.
    PinningTest() { ui::Screen::setSize({1920, 1080}); }
    ~PinningTest() override { ui::Screen::setSize({1280, 720}); }

    // Sets the flags before the object is attached and runs one frame, so the returned anchor has
    // already been placed by them. The start position (0.1, 0.4, 2) shows which coordinates the
    // pinning leaves as they were.
    GameUIAnchor& pinned(bool right, bool left, bool refresh = false) {
        GameObject& object = GameObject::createUnattached("Pause button");
        object.transform().setPosition({0.1f, 0.4f, 2});
        GameUIAnchor& anchor = object.addComponent<GameUIAnchor>();
        anchor.right = right;
        anchor.left = left;
        anchor.refresh = refresh;
        run.world.attach(object, *run.world.activeScene());
        run.world.frame(0.02f);
        return anchor;
    }

    FreshRun run;
};

TEST_F(PinningTest, PinsToTheScreenEdgeOnAWideScreen) {
    struct Case {
        bool right, left;
        float x;
    };
    // The edge lies at half the aspect ratio: 1920 / 1080 / 2 = 8 / 9. With both flags set left
    // wins, and with neither x keeps its 0.1.
    const Case cases[] = {{true, false, 8.0f / 9.0f},
                          {false, true, -8.0f / 9.0f},
                          {true, true, -8.0f / 9.0f},
                          {false, false, 0.1f}};
    for (const Case& c : cases) {
        const Vec3 position = pinned(c.right, c.left).transform().position();
        expectNear(position, {c.x, 0.4f, 2});
    }
}

TEST_F(PinningTest, RefreshFollowsAChangedScreenEverySecond) {
    GameUIAnchor& refreshed = pinned(true, false, true);
    GameUIAnchor& fixed = pinned(true, false, false);
    ui::Screen::setSize({2400, 1080});
    // 55 frames of 0.02 s make 1.1 s, just enough to pass one refresh.
    for (int i = 0; i < 55; ++i) {
        run.world.frame(0.02f);
    }
    EXPECT_NEAR(refreshed.transform().position().x, 2400.0f / 1080.0f / 2.0f, 1e-4f);
    // The anchor without refresh keeps the edge of the old screen, 0.889 instead of 1.111.
    EXPECT_NEAR(fixed.transform().position().x, 8.0f / 9.0f, 1e-4f);
}

} // namespace
} // namespace hb::test
