/*
 * Checks the two kinds of press feedback a button can give: a change of size, or a change of
 * colour that either flashes or stays on as a toggle. The fixture gives three buttons of one
 * animator a transform and a renderer; a test clicks an item, runs frames of 0.02 s and reads the
 * item's state, timer, scale or material. State goes 0 at rest, 1 shrinking, 2 returning for a
 * size button, and 0 or 1 for a toggle.
 */
#include "ui/UIButtonAnimation.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

using Item = UIButtonAnimation::UIItem;
using AnimationType = UIButtonAnimation::AnimationType;

// The animator with red and gray told apart by their intensity, and buttons with a renderer each.
class ButtonFeedback : public testing::Test {
protected:
    // The items are filled in before the HUD is attached, since the animator takes their rest
    // scales when it is enabled.
    ButtonFeedback() {
        GameObject& hud = GameObject::createUnattached("HUD");
        animator = &hud.addComponent<UIButtonAnimation>();
        animator->red.setFloat(Material::kIntensity, redMark);
        animator->gray.setFloat(Material::kIntensity, grayMark);
        button(animator->gasPedalButton, AnimationType::Size, true);
        button(animator->frontLlightButton, AnimationType::Color, true);
        button(animator->hornButton, AnimationType::Color, false);
        run.world.attach(hud, *run.world.activeScene());
    }

    void button(Item& item, AnimationType type, bool animation) {
        GameObject& object = GameObject::create("Button");
        // A rest scale other than 1 shows that it is read from the transform: 80 % of 2 is the 1.6
        // expected later.
        object.transform().setLocalScale({2, 2, 2});
        item.type = type;
        item.animation = animation;
        item.transform = &object.transform();
        item.renderer = &object.addComponent<MeshRenderer>();
    }

    static float look(const Item& item) { return item.renderer->material.getFloat(Material::kIntensity, 0); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(0.02f);
        }
    }

    // Both marks are exact in binary, so the tests can compare them with EXPECT_EQ.
    static constexpr float redMark = 1;
    static constexpr float grayMark = 0.25f;
    FreshRun run;
    UIButtonAnimation* animator = nullptr;
};

TEST_F(ButtonFeedback, TheAnimatorIsTheOneInTheSceneOrANewOne) {
    EXPECT_EQ(&UIButtonAnimation::instance(), animator);
    destroyImmediate(animator->gameObject());
    // The animator member points to a destroyed component from here on, so only the new reference
    // is used.
    UIButtonAnimation& made = UIButtonAnimation::instance();
    EXPECT_NE(&made, nullptr);
    EXPECT_EQ(&UIButtonAnimation::instance(), &made);
}

TEST_F(ButtonFeedback, SizeShrinksToEightyPercentAndReturns) {
    Item& item = animator->gasPedalButton;
    frames(1);
    EXPECT_EQ(item.scale, Vec3(2.0f)) << "rest scale taken when enabled";
    animator->click(item);
    EXPECT_EQ(item.state, 1);
    float smallest = 2;
    int shrinkFrames = 0;
    // The limit of 100 frames turns an animation that never ends into a failed state check instead
    // of a hang.
    while (item.state == 1 && shrinkFrames < 100) {
        frames(1);
        smallest = std::min(smallest, item.transform->localScale().x);
        ++shrinkFrames;
    }
    EXPECT_EQ(smallest, 1.6f);
    EXPECT_GT(shrinkFrames, 1) << "interpolated over frames";
    EXPECT_EQ(item.state, 2);
    frames(1);
    const float returning = item.transform->localScale().x;
    EXPECT_GT(returning, 1.6f);
    EXPECT_LT(returning, 2.0f);

    // A new click while returning shrinks again from where it is.
    animator->click(item);
    EXPECT_EQ(item.state, 1);
    // No frame has run since the click, so the click itself must take the first shrinking step.
    EXPECT_LT(item.transform->localScale().x, returning);
    frames(100);
    EXPECT_EQ(item.state, 0);
    EXPECT_EQ(item.transform->localScale(), Vec3(2.0f));
}

TEST_F(ButtonFeedback, FlashTurnsRedThenGrayAfterTheInterval) {
    Item& item = animator->frontLlightButton;
    frames(1);
    animator->click(item);
    EXPECT_EQ(look(item), redMark);
    EXPECT_GT(item.timer, 0.0f);
    frames(15); // 0.3 s
    EXPECT_EQ(look(item), redMark);

    // Clicking again restarts the flash.
    const float firstStart = item.timer;
    animator->click(item);
    EXPECT_EQ(look(item), redMark);
    // The timer grows with the moment of the click, and 0 means that no flash is running.
    EXPECT_GT(item.timer, firstStart);
    frames(15);
    EXPECT_EQ(look(item), redMark) << "0.3 s into the new flash";
    // 25 frames after the second click make 0.5 s, so the interval ends between 0.3 s and 0.5 s.
    // The check before this was already 0.6 s after the first click, which shows that the flash
    // did restart.
    frames(10);
    EXPECT_EQ(look(item), grayMark);
    EXPECT_EQ(item.timer, 0.0f);
}

TEST_F(ButtonFeedback, ToggleAlternatesAndIgnoresTheFrames) {
    Item& item = animator->hornButton;
    animator->click(item);
    EXPECT_EQ(look(item), redMark);
    EXPECT_EQ(item.state, 1);
    // One second, well past the length of a flash.
    frames(50);
    EXPECT_EQ(look(item), redMark) << "a toggle stays on";
    animator->click(item);
    EXPECT_EQ(look(item), grayMark);
    EXPECT_EQ(item.state, 0);
}

TEST_F(ButtonFeedback, TheLightButtonShowsItsPressWhenANightLevelsHeadlightsStartOn) {
    frames(1);
    GameCore::current().events.publish(HeadlightsOnAtStart{});
    EXPECT_EQ(look(animator->frontLlightButton), redMark);
    EXPECT_NE(look(animator->hornButton), redMark) << "only the light button";
}

TEST_F(ButtonFeedback, ColorButtonWithoutRendererFallsBackToSize) {
    Item& item = animator->frontLlightButton;
    item.renderer = nullptr;
    frames(1);
    // State 1 with the timer at 0 tells the size animation from a flash, which would have set the
    // timer.
    animator->click(item);
    EXPECT_EQ(item.state, 1);
    EXPECT_EQ(item.timer, 0.0f);

    Item& bare = animator->refreshButton; // neither transform nor renderer
    animator->click(bare);
    EXPECT_EQ(bare.state, 0);
    // The frame updates must also cope with the item that has no transform.
    frames(3);
}

} // namespace
} // namespace hb::test
