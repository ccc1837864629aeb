#include "controls/SteeringWheel0.hpp"

#include "TouchFixture.hpp"
#include "platform/ui/PointerEventRelay.hpp"

#include <cmath>

namespace hb::test {
namespace {

// The wheel picture is 200 x 200 with its centre at (640, 360).
class SteeringWheel0Test : public TouchTest {
protected:
    SteeringWheel0Test() {
        GameObject& picture = TouchTest::picture("Wheel", centre, 200);
        wheel = &GameObject::create("Wheel control").addComponent<SteeringWheel0>();
        wheel->UI_Element = picture.getComponent<ui::Image>();
        frames(1);
    }

    // A point at the distance from the centre, the angle clockwise from the screen's up.
    Vec2 around(float degreesFromUp, float distance = 80) const {
        const float radians = degreesFromUp * math::deg2Rad;
        return centre + distance * Vec2(std::sin(radians), std::cos(radians));
    }

    static ui::PointerEvent at(Vec2 position) {
        ui::PointerEvent event;
        event.position = position;
        return event;
    }

    // Presses at the first angle and drags through the others.
    void turn(std::initializer_list<float> degreesFromUp, float distance = 80) {
        auto step = degreesFromUp.begin();
        wheel->PressEvent(at(around(*step, distance)));
        for (++step; step != degreesFromUp.end(); ++step) {
            wheel->DragEvent(at(around(*step, distance)));
        }
    }

    const Vec2 centre{640, 360};
    SteeringWheel0* wheel = nullptr;
};

TEST_F(SteeringWheel0Test, ClockwiseTurnsRightOnBothHalves) {
    turn({10, 40, 90, 120});
    EXPECT_NEAR(wheel->GetAngle(), 110, 1e-3f);
    wheel->ReleaseEvent(at(around(120)));

    wheel->setEnabled(false); // no return to the centre between the two turns
    wheel->PressEvent(at(around(-120)));
    const float before = wheel->GetAngle();
    wheel->DragEvent(at(around(-60))); // clockwise on the left half: from lower left up to upper left
    EXPECT_NEAR(wheel->GetAngle() - before, 60, 1e-3f);
    wheel->DragEvent(at(around(-100))); // and back anticlockwise
    EXPECT_NEAR(wheel->GetAngle() - before, 20, 1e-3f);
}

TEST_F(SteeringWheel0Test, ClampsToTheMaximumAngle) {
    turn({10, 90, 170, -170, -90, -10, 10, 90});
    EXPECT_NEAR(wheel->GetAngle(), 200, 1e-3f);
    EXPECT_NEAR(wheel->GetClampedValue(), 1, 1e-6f);
}

TEST_F(SteeringWheel0Test, TheDeadZoneNeverTurnsTheWheelNorMakesItJump) {
    turn({10, 60, 120, 170}, 15);
    EXPECT_EQ(wheel->GetAngle(), 0);
    // Leaving the dead zone at the angle last seen inside it: only the movement outside counts.
    wheel->DragEvent(at(around(170, 80)));
    EXPECT_NEAR(wheel->GetAngle(), 0, 1e-3f);
    wheel->DragEvent(at(around(150, 80)));
    EXPECT_NEAR(wheel->GetAngle(), -20, 1e-3f);
}

TEST_F(SteeringWheel0Test, ReturnsToTheCentreAtItsSpeedAfterRelease) {
    turn({0, 50, 100});
    wheel->ReleaseEvent(at(around(100)));
    EXPECT_NEAR(wheel->GetAngle(), 100, 1e-3f);
    frames(20); // 0.4 s at 200 degrees per second
    EXPECT_NEAR(wheel->GetAngle(), 20, 1e-2f);
    frames(5);
    EXPECT_EQ(wheel->GetAngle(), 0);
    frames(5);
    EXPECT_EQ(wheel->GetAngle(), 0) << "no overshoot";

    // Held, it stays where the finger left it; the picture shows it.
    turn({0, 30});
    frames(10);
    EXPECT_NEAR(wheel->GetAngle(), 30, 1e-3f);
    const Vec3 euler = wheel->UI_Element->transform().localEulerAngles();
    EXPECT_NEAR(euler.z, 330, 1e-2f);
}

TEST_F(SteeringWheel0Test, RealPointerEventsReachItThroughTheRelay) {
    const auto* relay = wheel->UI_Element->getComponent<ui::PointerEventRelay>();
    ASSERT_NE(relay, nullptr);
    ASSERT_EQ(relay->triggers.size(), 3u);
    EXPECT_EQ(relay->triggers[0].kind, ui::PointerEventKind::PointerDown);
    EXPECT_EQ(relay->triggers[1].kind, ui::PointerEventKind::Drag);
    EXPECT_EQ(relay->triggers[2].kind, ui::PointerEventKind::PointerUp);

    press(around(0));
    for (float degrees : {20.f, 40.f, 60.f, 80.f}) {
        hold(around(degrees));
    }
    EXPECT_NEAR(wheel->GetAngle(), 80, 1e-2f);
    lift(around(80));
    frames(1);
    EXPECT_LT(wheel->GetAngle(), 80) << "returning once let go";
}

} // namespace
} // namespace hb::test
