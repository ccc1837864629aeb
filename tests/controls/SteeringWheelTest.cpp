#include "controls/SteeringWheel.hpp"

#include "TouchFixture.hpp"

namespace hb::test {
namespace {

class SteeringWheelTest : public ControlsTest {
protected:
    SteeringWheelTest() {
        GameObject& area = GameObject::create("Wheel area");
        area.transform().setPosition({200, centreY, 0});
        GameObject& picture = GameObject::create("Wheel picture");
        picture.transform().setParent(&area.transform());
        wheel = &area.addComponent<SteeringWheel>();
        wheel->sensetivity = 1;
        wheel->maxAngle = 90;
        wheel->wheel = &picture.transform();
    }

    // A drag from `from` to `to` in one event.
    void dragLine(Vec2 from, Vec2 to) { wheel->dragTo(to, to - from); }

    static constexpr float centreY = 300;
    SteeringWheel* wheel = nullptr;
};

TEST_F(SteeringWheelTest, HorizontalDragsTurnLikeTheRimOfAWheel) {
    wheel->beginDrag({250, 400}, {50, 0});
    EXPECT_TRUE(wheel->wheeling());
    EXPECT_FLOAT_EQ(wheel->angle(), 50);
    EXPECT_FLOAT_EQ(InputManager::controls().roll, 50.0f / 90.0f);
    dragLine({250, 400}, {350, 400});
    EXPECT_FLOAT_EQ(wheel->angle(), 90);
    EXPECT_FLOAT_EQ(InputManager::controls().roll, 1);

    wheel->endDrag();
    EXPECT_FALSE(wheel->wheeling());
    EXPECT_EQ(wheel->angle(), 0);
    EXPECT_EQ(InputManager::controls().roll, 0);

    // Below the centre a rightward push turns the wheel the other way.
    dragLine({200, 200}, {250, 200});
    EXPECT_FLOAT_EQ(wheel->angle(), -50);
    dragLine({250, 200}, {350, 200});
    EXPECT_FLOAT_EQ(wheel->angle(), -90);
    EXPECT_FLOAT_EQ(InputManager::controls().roll, -1);

    dragLine({350, 200}, {350, 100}); // vertical movement alone does nothing
    EXPECT_FLOAT_EQ(wheel->angle(), -90);
}

TEST_F(SteeringWheelTest, DragAcrossTheCentreLineAppliesBothPartsThenTheWhole) {
    struct Case {
        Vec2 from, to;
        float expected;
    };
    const Case cases[] = {
        // Above to below, moving right by 20 and crossing half way: +10, -10, then -20 for the whole.
        {{200, 320}, {220, 280}, -20},
        // Below to above: -10, +10, then +20.
        {{200, 280}, {220, 320}, 20},
        // Crossing a quarter of the way: +5 above, -15 below, -20 whole.
        {{200, 310}, {220, 270}, -30},
        // Ending exactly on the line is no crossing; the whole movement counts as above.
        {{200, 320}, {220, 300}, 20},
    };
    for (const Case& c : cases) {
        wheel->setAngle(0);
        dragLine(c.from, c.to);
        EXPECT_FLOAT_EQ(wheel->angle(), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST_F(SteeringWheelTest, SetAngleClampsAndTurnsThePicture) {
    wheel->setAngle(500);
    EXPECT_EQ(wheel->angle(), 90);
    EXPECT_EQ(wheel->getClampedValue(), 1);
    wheel->setAngle(-30);
    EXPECT_FLOAT_EQ(wheel->getClampedValue(), -30.0f / 90.0f);
    // Clockwise on the screen for a positive angle: the picture turns by minus the angle about z.
    EXPECT_LT(math::angle(wheel->wheel->rotation(), math::euler(0, 0, 30)), 0.01f);
}

class SteeringWheelTouch : public TouchTest {};

TEST_F(SteeringWheelTouch, AFingerDraggingTheRimTurnsItAndLettingGoCentresIt) {
    GameObject& area = picture("Steering wheel", {250, 200}, 260);
    SteeringWheel& wheel = area.addComponent<SteeringWheel>();
    wheel.sensetivity = 0.5f;
    frames(1);
    press({250, 300});
    for (float x = 265; x <= 310; x += 15) {
        hold({x, 300});
    }
    EXPECT_TRUE(wheel.wheeling());
    EXPECT_GT(wheel.angle(), 10);
    EXPECT_NEAR(InputManager::controls().roll, wheel.angle() / 90, 1e-6f);
    lift({310, 300});
    EXPECT_FALSE(wheel.wheeling());
    EXPECT_EQ(wheel.angle(), 0);
    EXPECT_EQ(InputManager::controls().roll, 0);
}

} // namespace
} // namespace hb::test
