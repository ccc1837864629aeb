/*
 * Runs the HUD and page scripts through simulated frames and checks the text, colour, size or
 * active state they leave behind. A script under test usually sits on an object built outside the
 * scene, gets its references, and is then attached, so that it wakes with its fields in place.
 * What the scripts show comes from shared state that the tests write directly: the Registry's
 * telemetry and selected vehicle, the game manager's clock and messages, and the global time
 * scale. Expected values are worked out in frames of 0.02 s, each of them one physics step.
 */
#include "gameflow/GameFlowFixture.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "ui/DeathPopupScript.hpp"
#include "ui/InfoTextScript.hpp"
#include "ui/OLDSpeedometerScript.hpp"
#include "ui/SelectedTitleScript.hpp"
#include "ui/SpeedometerScript.hpp"
#include "ui/StarsManager.hpp"
#include "ui/TimerScript.hpp"
#include "ui/TimerUp.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

class GaugesTest : public GameFlowTest {
protected:
    // The default step makes 50 frames one second. Tests that count physics steps rely on it,
    // while the elapsed-time test passes a longer step to cover a minute quickly.
    void frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(dt);
        }
    }

    // A HUD text with a gauge script on it, woken after the script's fields are set.
    template <class Gauge>
    Gauge& gauge(const char* name, ui::Text** text = nullptr) {
        // An unattached object keeps its scripts asleep, which leaves the caller time to fill in
        // the fields the script reads when it wakes.
        GameObject& object = GameObject::createUnattached(name);
        ui::Text& label = object.addComponent<ui::Text>();
        if (text != nullptr) {
            *text = &label;
        }
        // The label is added before the script, so a gauge that looks for a text on its own
        // object, as the level clock must when no field is handed to it, finds one.
        return object.addComponent<Gauge>();
    }
    // Call this once the fields are set: joining the active scene is what wakes the script.
    void wake(Behaviour& gauge) { run.world.attach(gauge.gameObject(), *run.world.activeScene()); }
};

TEST_F(GaugesTest, SpeedometerSettlesOnTheShownSpeed) {
    ui::Text* text = nullptr;
    SpeedometerScript& speedometer = gauge<SpeedometerScript>("Speed", &text);
    speedometer.speedText = text;
    // The unit label carries no script, so it can join the scene at once.
    ui::Text& unit = GameObject::create("Unit").addComponent<ui::Text>();
    speedometer.unitText = &unit;
    wake(speedometer);
    struct Case {
        float speed;
        bool reversing;
        GameSettings::speedUnits units;
        const char* shown;
        const char* unit;
    };
    // The first two rows share a speed and differ only in the unit. 13.64 shown as 14 tells
    // rounding from cutting off, and 15.4 in reverse is 0.7 of the forward 22. A negative speed
    // keeps its sign.
    const Case cases[] = {
        {10, false, GameSettings::speedUnits::KMH, "22", "KM/H"}, // 10 x 2 x 1.1
        {10, false, GameSettings::speedUnits::MPH, "14", "MPH"},  // 22 x 0.62 = 13.64
        {10, true, GameSettings::speedUnits::KMH, "15", "KM/H"},  // 15.4
        {-10, true, GameSettings::speedUnits::KMH, "-15", "KM/H"},
        {100, false, GameSettings::speedUnits::KMH, "220", "KM/H"},
    };
    for (const Case& c : cases) {
        GameSettings::setSpeedUnits(c.units);
        Registry::telemetry().vehicleSpeed = c.speed;
        Registry::telemetry().isReversing = c.reversing;
        // Each step leaves nine tenths of the gap, so after 200 steps even the jump from -15 to
        // 220 has closed to far below one unit, and no case depends on the one before it.
        frames(200);
        EXPECT_EQ(text->text, c.shown) << c.speed << (c.reversing ? " reversing" : "");
        EXPECT_EQ(unit.text, c.unit);
    }
    // The needle still stands at 220 here. Smoothing alone would leave it near 198 after one
    // frame, so a zero proves that slow speeds bypass the smoothing.
    Registry::telemetry().vehicleSpeed = 0.9f;
    Registry::telemetry().isReversing = false;
    frames(1);
    EXPECT_EQ(text->text, "0") << "below 1 the needle drops at once";
}

TEST_F(GaugesTest, SpeedometerSmoothsTowardsTheTarget) {
    ui::Text* text = nullptr;
    SpeedometerScript& speedometer = gauge<SpeedometerScript>("Speed", &text);
    speedometer.speedText = text;
    // No unit label is assigned, so the script also has to run without one.
    wake(speedometer);
    Registry::telemetry().vehicleSpeed = 100; // target 220
    frames(1);                                // one physics step closes a tenth of the gap
    EXPECT_EQ(text->text, "22");
    // The gap is now 220 - 22 = 198, and a tenth of it is 19.8.
    frames(1);
    EXPECT_EQ(text->text, "42"); // 22 + 19.8 = 41.8
}

TEST_F(GaugesTest, LevelClockRunsDownStopsAtZeroAndStandsStillWhilePaused) {
    startLevel(offroadLevel); // 120 s limit
    ui::Text* text = nullptr;
    TimerScript& clock = gauge<TimerScript>("Timer", &text);
    wake(clock);
    frames(50); // one second of physics steps
    // Fifty subtractions of 0.02 add up rounding errors, hence the tolerance.
    EXPECT_NEAR(game().timerTime, 119, 1e-3f);
    EXPECT_EQ(text->text, "01:59");

    // The time scale is global, so it has to go back to 1 below or the remaining steps would never
    // run.
    Time::setTimeScale(0);
    frames(50);
    EXPECT_NEAR(game().timerTime, 119, 1e-3f) << "no physics steps at time scale 0";
    Time::setTimeScale(1);

    // Setting the clock close to its end spares simulating the other 119 seconds. One step leaves
    // 0.01, and the next would go to -0.01.
    game().timerTime = 0.03f;
    frames(1); // 0.01 left
    EXPECT_FALSE(game().isGameFinished);
    frames(1);
    // The comparison is exact because the clock is clamped to zero instead of keeping the negative
    // rest.
    EXPECT_EQ(game().timerTime, 0);
    EXPECT_TRUE(game().isGameFinished) << "the offroad rules end the level when time is up";
    EXPECT_EQ(game().failureReason, "TIME PASSED");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Ending the level has stopped time, so further frames must leave both the clock and its text
    // alone.
    frames(10);
    EXPECT_EQ(game().timerTime, 0);
    EXPECT_EQ(text->text, "00:00");
}

TEST_F(GaugesTest, OnlyTheMainTimerMovesTheClock) {
    startLevel(offroadLevel);
    TimerScript& second = gauge<TimerScript>("Second timer");
    // The flag is set before waking, and this is the only timer the test adds, so nothing else
    // should count down.
    second.isCounterMainTimer = false;
    wake(second);
    frames(50);
    // An untouched clock has gathered no rounding error and can be compared exactly with the 120 s
    // limit.
    EXPECT_EQ(game().timerTime, 120);
}

TEST_F(GaugesTest, ClockCountsUpWithoutATimeLimit) {
    startLevel(racingLevel); // good-finish time, no limit
    ui::Text* text = nullptr;
    wake(gauge<TimerScript>("Timer", &text));
    // 105 steps make 2.1 s, a little past the full second, so that rounding in the sum cannot turn
    // the shown 2 into a 1.
    frames(105);
    EXPECT_NEAR(game().timerTime, 2.1f, 1e-3f);
    EXPECT_EQ(text->text, "00:02");
}

TEST_F(GaugesTest, ClockWithoutTimeTrackingShowsFreeOrNothing) {
    startLevel(freeLevel);
    ui::Text* text = nullptr;
    TimerScript& clock = gauge<TimerScript>("Timer", &text);
    // Size and colour are given before waking because the script works from what it finds: both
    // sides shrink to 0.65, 200 x 60 becoming 130 x 39, and only the alpha of the colour changes.
    text->rectTransform().setSizeDelta({200, 60});
    text->color = {0.2f, 0.4f, 0.6f, 1};
    wake(clock);
    frames(1);
    EXPECT_EQ(text->text, "FREE");
    EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 0.9f}));
    EXPECT_NEAR(text->rectTransform().rect().width, 130, 1e-3f);
    EXPECT_NEAR(text->rectTransform().rect().height, 39, 1e-3f);
    // The first clock goes before the next level starts, so that the second one is alone.
    destroyImmediate(clock.gameObject());

    startLevel(contractLevel);
    TimerScript& empty = gauge<TimerScript>("Timer", &text);
    // Without some text to begin with, an empty label would not show that the script cleared it.
    text->text = "placeholder";
    wake(empty);
    frames(5);
    EXPECT_EQ(text->text, "");
}

// A handler whose level is worth two stars.
class TwoStarRules : public AbstractType {
public:
    int calculateLevelStars() override { return 2; }
};

TEST_F(GaugesTest, StarsPopInEvery25FramesAlsoWhileTimeStandsStill) {
    // The handler is set directly, so the number of stars does not depend on a level being started
    // and won.
    GameManager::instance().gameTypeHandler = std::make_unique<TwoStarRules>();
    GameObject& page = GameObject::createUnattached("WinPage");
    StarsManager& stars = page.addComponent<StarsManager>();
    std::vector<GameObject*> images;
    for (int i = 0; i < 3; ++i) {
        GameObject& star = GameObject::create("Star");
        // The stars start hidden, so each one found active was switched on by the script.
        star.setActive(false);
        images.push_back(&star);
        stars.stars.emplace_back(&star);
    }
    wake(stars);
    // With time stopped, progress can only come from counting frames.
    Time::setTimeScale(0);
    auto shownCount = [&] {
        return std::count_if(images.begin(), images.end(), [](GameObject* s) { return s->activeSelf(); });
    };
    // The 24th and 25th frame stand on either side of the first star's turn.
    frames(24);
    EXPECT_EQ(shownCount(), 0);
    frames(1);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(images[0]->activeSelf());
    frames(25);
    EXPECT_EQ(shownCount(), 2);
    // A hundred more frames would be enough for four stars, so the third stays hidden because of
    // the level's result and not for lack of frames.
    frames(100);
    EXPECT_EQ(shownCount(), 2) << "as many as the level earned";
}

TEST_F(GaugesTest, ElapsedTimeShowsMinutesAndSeconds) {
    TimerUp& elapsed = gauge<TimerUp>("Elapsed");
    ui::Text* text = elapsed.getComponent<ui::Text>();
    elapsed.textField = text;
    frames(10); // the clock runs before the text appears
    wake(elapsed);
    frames(1);
    // 262 steps of 0.25 s are 65.5 s, and the frame before them brings the sum to 65.52. The
    // fraction is dropped, which leaves one minute and five seconds.
    frames(262, 0.25f); // 65.5 s
    EXPECT_EQ(text->text, "01:05");
}

TEST_F(GaugesTest, DeathReasonAndInfoLineFollowTheGameManager) {
    ui::Text* text = nullptr;
    DeathPopupScript& popup = gauge<DeathPopupScript>("DeathPage", &text);
    popup.failureText = text;
    game().failureReason = "CRASH...";
    wake(popup);
    EXPECT_EQ(text->text, "CRASH...");
    game().failureReason = "TIME PASSED";
    // Switching the object off and on is enough to read the reason again, so one popup can serve
    // several failures.
    popup.gameObject().setActive(false);
    popup.gameObject().setActive(true);
    EXPECT_EQ(text->text, "TIME PASSED");

    GameObject& sign = GameObject::create("Info");
    TextMesh& mesh = sign.addComponent<TextMesh>();
    sign.addComponent<InfoTextScript>();
    // The text is set after the script was added, so the line has to pick it up during a frame.
    game().gameInfo = "Deliver the wood";
    frames(1);
    EXPECT_EQ(mesh.text, "Deliver the wood");
}

TEST_F(GaugesTest, SpeedometerDesignFollowsTheVehicleName) {
    // The numbers are positions in the list of designs, counted from 0. The last two vehicles
    // share the fourth design.
    const std::pair<const char*, int> cases[] = {
        {"Range Rover", 0}, {"Ford Escape", 1}, {"Dodge", 2}, {"Hummer H2", 3}, {"Man TGX", 3}};
    for (const auto& [vehicle, design] : cases) {
        Registry::setSelectedVehicle(vehicle);
        GameObject& hud = GameObject::createUnattached("Speedometers");
        OLDSpeedometerScript& selector = hud.addComponent<OLDSpeedometerScript>();
        std::vector<GameObject*> designs;
        // Going through the slots by address fills the four separate fields in order and keeps
        // them in step with the list that is checked below.
        for (Handle<GameObject>* slot : {&selector.speedometer1, &selector.speedometer2,
                                         &selector.speedometer3, &selector.speedometer4}) {
            GameObject& look = GameObject::create("Design");
            look.setActive(false);
            *slot = &look;
            designs.push_back(&look);
        }
        wake(selector);
        frames(1);
        // All four are checked, so a second design left on fails as well. HUDs of earlier rounds
        // stay in the world, but only this round's designs are looked at.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(designs[i]->activeSelf(), i == design) << vehicle << " design " << i + 1;
        }
    }
}

TEST_F(GaugesTest, TitleShowsTheSelectedVehicleEachTimeItIsShown) {
    Registry::setSelectedVehicle("Scania R730");
    GameObject& title = GameObject::createUnattached("Title");
    TextMesh& mesh = title.addComponent<TextMesh>();
    title.addComponent<SelectedTitleScript>();
    // The mesh and the script are both on the object before it wakes, and the name has to be there
    // without a frame passing.
    run.world.attach(title, *run.world.activeScene());
    EXPECT_EQ(mesh.text, "Scania R730");
    Registry::setSelectedVehicle("Man TGX");
    // A changed selection is taken over when the title is shown again.
    title.setActive(false);
    title.setActive(true);
    EXPECT_EQ(mesh.text, "Man TGX");
}

} // namespace
} // namespace hb::test
